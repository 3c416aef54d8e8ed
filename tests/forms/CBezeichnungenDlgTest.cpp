// The user-defined designations dialog as a person uses it: the list and its edits, the four refusals of Replace,
// and what OK and Cancel leave in working file 2.
#include "StoreTestFolder.h"

#include "forms/dialogs/CBezeichnungenDlg.h"
#include "platform/CEdit.h"
#include "support/TestDriver.h"
#include "platform/UserInput.h"
#include "resources/Messages.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "store/ImageLayout.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using platform::TestDriver;

// Operates the designations dialog from inside its modal loop and compares the list, field, button
// and message boxes with what is stored in the working file. The fixture writes two designations
// and leaves the other fourteen at their default text. An action given to Run has to close the
// dialog itself, as DoModal returns only then. Edits stay in the dialog until OK writes them, so
// the tests read the file after Run has returned. The driver collects message boxes over several
// runs, and a test that loops over cases with boxes clears them first.
constexpr UINT kList = IDC_DESIGNATIONS_LIST;
constexpr UINT kEdit = IDC_DESIGNATIONS_EDIT;
constexpr UINT kReplace = IDC_DESIGNATIONS_REPLACE;
constexpr UINT kOk = IDC_DESIGNATIONS_OK;

std::vector<BYTE> StoredBlock()
{
    CParaDaten para;
    // Sixteen entries of 13 bytes, 208 in all: up to 12 characters and, at offset 12, a byte that
    // OK sets to 0x01. Reading them raw shows changes in that byte as well as in the text.
    std::vector<BYTE> bytes(13 * 16);
    EXPECT_TRUE(para.ReadBytes(CParaDaten::kWorkFile, layout::kAreaEeprom, layout::UserBezeichnung(1), 13 * 16,
                               bytes.data()));
    return bytes;
}

// The text the list and the edit field show of a never-written designation n.
std::string Default(int n)
{
    char text[16];
    // Two digits and five times " -" make exactly 12 characters, the longest designation; 3 gives
    // " 3 - - - - -" with a leading space.
    std::snprintf(text, sizeof text, "%2d - - - - -", n);
    return text;
}

// SetUp prepares the working copy once, and tests that save with OK several times call Prepare
// again to return to the same start.
class CBezeichnungenDlgTest : public StoreTestFolder {
protected:
    static void SetUpTestSuite() { resources::RegisterResources(); }
    void SetUp() override
    {
        StoreTestFolder::SetUp();
        Prepare();
    }
    // A new working copy with designations 1 and 2 written.
    void Prepare()
    {
        // Lets go of the files held from an earlier case before the working copy is created anew.
        CParaDaten::ReleaseFiles();
        CParaDaten para;
        ASSERT_TRUE(para.CreateEmptyFile(CParaDaten::kWorkFile));
        // Out of alphabetical order: the sorted list must still keep each designation at its own position.
        ASSERT_TRUE(para.SetUserBezeichnung(CParaDaten::kWorkFile, 1, "Zeta"));
        ASSERT_TRUE(para.SetUserBezeichnung(CParaDaten::kWorkFile, 2, "Alfa"));
    }

    // Runs the dialog with the action inside its modal loop; gives DoModal's result.
    INT_PTR Run(std::function<void(CDialog&)> action)
    {
        // The action is registered first, because DoModal does not return until the dialog is
        // closed.
        m_driver.WhenDialogRuns(std::move(action));
        CBezeichnungenDlg dialog;
        return dialog.DoModal();
    }
    std::vector<std::string> BoxNumbers() const
    {
        std::vector<std::string> numbers;
        for (const platform::MessageBoxRequest& box : m_driver.MessageBoxes())
            numbers.push_back(box.caption.Mid(box.caption.GetLength() - 5).GetString());
        return numbers;
    }

    TestDriver m_driver;
};

}  // namespace

TEST_F(CBezeichnungenDlgTest, ShowsTheSixteenDesignationsAtTheirPositionsAndSelectingOneEditsItWithoutNotifying)
{
    ASSERT_EQ(Run([&](CDialog& dlg) {
        CString title;
        dlg.GetWindowText(title);
        EXPECT_EQ(title, "gestire le descrizioni personalizzate");
        EXPECT_EQ(m_driver.Text(dlg, IDC_BEZ_LABEL), "DEN.:");
        EXPECT_EQ(m_driver.Text(dlg, IDC_DESIGNATIONS_CAPTION), "sostituire con (max 12 caratteri):");
        EXPECT_EQ(m_driver.Text(dlg, kReplace), "Sostituire");
        EXPECT_EQ(m_driver.Text(dlg, kOk), "OK");
        EXPECT_EQ(m_driver.Text(dlg, IDCANCEL), "Annullare");
        std::vector<CString> items = m_driver.Items(dlg, kList);
        ASSERT_EQ(items.size(), 16u);
        // Sorted, Alfa would come first; the index in the list has to stay the designation's
        // number minus 1.
        EXPECT_EQ(items[0], "Zeta");
        EXPECT_EQ(items[1], "Alfa");
        for (int n = 3; n <= 16; ++n)
            EXPECT_EQ(items[n - 1], Default(n).c_str()) << n;
        // The button follows the text in the field: it is off while the field is empty, and typing
        // enables it even if no entry is selected.
        EXPECT_FALSE(m_driver.Enabled(dlg, kReplace));
        EXPECT_EQ(TestDriver::Focus(), TestDriver::Find(dlg, kList)) << "the list is the first tab stop";

        // Index 1 is designation 2, "Alfa", whose length explains the end of the selection at 4
        // below.
        ASSERT_TRUE(m_driver.Select(dlg, kList, 1));
        EXPECT_EQ(m_driver.Text(dlg, kEdit), "Alfa");
        EXPECT_EQ(m_driver.CurSel(dlg, kList), 1) << "putting the text into the field sent nothing that replaced";
        EXPECT_TRUE(m_driver.Enabled(dlg, kReplace));
        auto* edit = static_cast<CEdit*>(TestDriver::Find(dlg, kEdit));
        int start = -1, end = -1;
        edit->GetSel(start, end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, 4) << "the whole text is selected";
        EXPECT_EQ(TestDriver::Focus(), edit);
        m_driver.Click(dlg, IDCANCEL);
    }),
              IDCANCEL);
    EXPECT_TRUE(m_driver.MessageBoxes().empty());
}

TEST_F(CBezeichnungenDlgTest, EditsAndRefusalsAsAPersonMakesThem)
{
    struct Case {
        const char* name;
        std::function<void(TestDriver&, CDialog&)> act;  // ends with the button that closes the dialog
        std::vector<std::string> boxes;                  // message numbers, in order
        INT_PTR result;
        std::map<int, std::string> changed;              // designations that differ from the start after OK
    };
    const Case cases[] = {
        {"a selected entry takes the new text",
         [](TestDriver& d, CDialog& dlg) {
             // Selecting an entry also selects the whole text in the field, so the typing that
             // follows replaces it instead of adding to it.
             d.Select(dlg, kList, 2);
             d.Type(dlg, kEdit, "Caldaia 1");
             EXPECT_TRUE(d.Click(dlg, kReplace));
             EXPECT_EQ(d.Items(dlg, kList)[2], "Caldaia 1");
             d.Click(dlg, kOk);
         },
         {}, IDOK, {{3, "Caldaia 1"}}},
        {"twelve characters are taken, a thirteenth is not",
         [](TestDriver& d, CDialog& dlg) {
             d.Select(dlg, kList, 0);
             // The text has 13 characters with its space, and the field drops the last one without
             // a message.
             d.Type(dlg, kEdit, "Tredici lette");
             EXPECT_EQ(d.Text(dlg, kEdit), "Tredici lett");
             d.Click(dlg, kReplace);
             d.Click(dlg, kOk);
         },
         {}, IDOK, {{1, "Tredici lett"}}},
        {"no entry selected",
         [](TestDriver& d, CDialog& dlg) {
             d.Type(dlg, kEdit, "Pompa");
             // The click is accepted because the field has text; the refusal comes from the
             // missing selection.
             d.Click(dlg, kReplace);
             d.Click(dlg, kOk);
         },
         {"1.022"}, IDOK, {}},
        {"Enter puts a line break into the field, which the controller cannot show",
         [](TestDriver& d, CDialog& dlg) {
             d.Select(dlg, kList, 1);
             d.Type(dlg, kEdit, "AB");
             EXPECT_TRUE(d.Key(dlg, kEdit, VK_RETURN));
             // In this field Enter is typed as text and does not press OK, so the dialog is still
             // open for the Replace that is then refused.
             EXPECT_EQ(d.Text(dlg, kEdit), "AB\r\n");
             d.Click(dlg, kReplace);
             d.Click(dlg, kOk);
         },
         {"1.023"}, IDOK, {}},
        {"a line break without a selected entry",
         [](TestDriver& d, CDialog& dlg) {
             d.Type(dlg, kEdit, "AB");
             d.Key(dlg, kEdit, VK_RETURN);
             // Two reasons for refusal apply here and one box appears: the missing selection is
             // checked before the characters.
             d.Click(dlg, kReplace);
             d.Click(dlg, kOk);
         },
         {"1.022"}, IDOK, {}},
        {"accented letters, the degree sign and umlauts are refused",
         [](TestDriver& d, CDialog& dlg) {
             for (const char* text : {"Caffè", "20°C", "Küche", "ÖL"}) {
                 // Selecting the entry again puts its stored text back into the field after a
                 // refusal, so each of the four texts is tried from the same state.
                 d.Select(dlg, kList, 3);
                 d.Type(dlg, kEdit, text);
                 d.Click(dlg, kReplace);
             }
             d.Click(dlg, kOk);
         },
         {"1.023", "1.023", "1.023", "1.023"}, IDOK, {}},
        {"an edit that leaves the text as it was replaces at once",
         [](TestDriver& d, CDialog& dlg) {
             d.Select(dlg, kList, 3);
             d.Type(dlg, kEdit, "Bagno");
             EXPECT_EQ(d.Items(dlg, kList)[3], Default(4).c_str()) << "typing alone replaces nothing";
             CWnd* edit = TestDriver::Find(dlg, kEdit);
             // Typing "B" over the selected "B" leaves "Bagno" unchanged, and the list takes it
             // over without a click on Replace.
             platform::UserInput::SelectText(*edit, 0, 1);
             d.Type(dlg, kEdit, "B");
             EXPECT_EQ(d.Items(dlg, kList)[3], "Bagno");
             d.Click(dlg, kOk);
         },
         {}, IDOK, {{4, "Bagno"}}},
        {"an emptied field cannot be used for Replace",
         [](TestDriver& d, CDialog& dlg) {
             d.Select(dlg, kList, 0);
             // One Delete empties the field because the selection has marked the whole text.
             EXPECT_TRUE(d.Key(dlg, kEdit, VK_DELETE));
             EXPECT_EQ(d.Text(dlg, kEdit), "");
             EXPECT_FALSE(d.Enabled(dlg, kReplace));
             // A disabled button does not take the click, so no box appears and OK stores
             // designation 1 unchanged.
             EXPECT_FALSE(d.Click(dlg, kReplace));
             d.Click(dlg, kOk);
         },
         {}, IDOK, {}},
        {"Enter on the list is the default button, OK",
         [](TestDriver& d, CDialog& dlg) { EXPECT_TRUE(d.Key(dlg, kList, VK_RETURN)); }, {}, IDOK, {}},
    };
    for (const Case& c : cases) {
        // The OK of the previous case has written the file, so each case needs a new working copy.
        Prepare();
        // Boxes of earlier cases would otherwise be compared with this one's.
        m_driver.ClearPrompts();
        const INT_PTR result = Run([&](CDialog& dlg) { c.act(m_driver, dlg); });
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(BoxNumbers(), c.boxes) << c.name;
        CParaDaten para;
        const std::vector<BYTE> block = StoredBlock();
        for (int n = 1; n <= 16; ++n) {
            // Expected is the start state with the case's changes laid over it, so an edit that
            // lands on a wrong designation fails too.
            std::string expected = n == 1 ? "Zeta" : n == 2 ? "Alfa" : Default(n);
            if (c.changed.count(n))
                expected = c.changed.at(n);
            EXPECT_EQ(para.GetUserBezeichnung(CParaDaten::kWorkFile, static_cast<BYTE>(n)), expected.c_str())
                << c.name << ": designation " << n;
            // For designation 3 this is byte 13 * 2 + 12 = 38. The mark is also set for entries
            // that still show their default text.
            EXPECT_EQ(block[13 * (n - 1) + 12], 0x01) << c.name << ": OK writes every designation, " << n;
        }
    }
}

TEST_F(CBezeichnungenDlgTest, MessagesAreWarningsOwnedByTheDialog)
{
    HWND dialog = nullptr;
    Run([&](CDialog& dlg) {
        // The handle is kept for the comparison after the dialog has closed; just its value is
        // used there.
        dialog = dlg.m_hWnd;
        m_driver.Type(dlg, kEdit, "x");
        m_driver.Click(dlg, kReplace);
        m_driver.Click(dlg, IDCANCEL);
    });
    // An ASSERT, since the next line takes the first box without looking whether there is one.
    ASSERT_EQ(m_driver.MessageBoxes().size(), 1u);
    const platform::MessageBoxRequest& box = m_driver.MessageBoxes()[0];
    EXPECT_EQ(box.caption, messages::CaptionOf(messages::kDesignationNoneSelected));
    EXPECT_EQ(box.text, messages::Text(messages::kDesignationNoneSelected));
    EXPECT_EQ(box.flags, messages::kDesignationNoneSelected.flags);
    EXPECT_EQ(box.owner, dialog);
}

TEST_F(CBezeichnungenDlgTest, CancelAndEscapeWriteNothing)
{
    const std::vector<BYTE> before = StoredBlock();
    // 0 stands for the Cancel button, the other value for the Escape key.
    for (UINT key : {0u, static_cast<UINT>(VK_ESCAPE)}) {
        INT_PTR result = Run([&](CDialog& dlg) {
            m_driver.Select(dlg, kList, 0);
            m_driver.Type(dlg, kEdit, "Nuovo");
            // Replace has changed the list by now, so an unchanged file shows that the edit was
            // held in the dialog alone.
            m_driver.Click(dlg, kReplace);
            if (key)
                m_driver.Key(dlg, kList, key);
            else
                m_driver.Click(dlg, IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL) << key;
        // Nothing was written, so the second round can start from the same file without a call to
        // Prepare.
        EXPECT_EQ(StoredBlock(), before) << key;
    }
}

TEST_F(CBezeichnungenDlgTest, AFailedWriteIsReportedAndTheDialogStaysOpen)
{
    const std::vector<BYTE> before = StoredBlock();
    bool stillOpen = false;
    INT_PTR result = Run([&](CDialog& dlg) {
        m_driver.Select(dlg, kList, 0);
        m_driver.Type(dlg, kEdit, "Nuovo");
        m_driver.Click(dlg, kReplace);
        // Rights are checked when a file is opened, so a file still held open for writing could be
        // written in spite of the change below.
        CParaDaten::ReleaseFiles();
        std::filesystem::permissions(CParaDaten::GetFileName(CParaDaten::kWorkFile).GetString(),
                                     std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
        m_driver.Click(dlg, kOk);
        stillOpen = static_cast<CDialog&>(dlg).IsRunningModal();
        // The failed OK has not ended the modal loop, so Cancel is needed for Run to return.
        m_driver.Click(dlg, IDCANCEL);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(result, IDCANCEL);
    CParaDaten::ReleaseFiles();
    // Gives the owner the right to write again, so that the folder's file is usable after the
    // test.
    std::filesystem::permissions(CParaDaten::GetFileName(CParaDaten::kWorkFile).GetString(),
                                 std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_EQ(BoxNumbers(), std::vector<std::string> {"1.027"});
    EXPECT_EQ(StoredBlock(), before);
}

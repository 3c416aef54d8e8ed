// The compiler and export paths, export options and language code in the parameter file's text area.
#include "StoreTestFolder.h"

#include "store/CEepromFile.h"

namespace {

class ParaDatenTextAreaTest : public StoreTestFolder {
protected:
    void SetUp() override
    {
        StoreTestFolder::SetUp();
        CParaDaten para;
        ASSERT_TRUE(para.CreateEmptyFile(2));
        ASSERT_TRUE(para.CreateEmptyFile(0));
    }
    static std::string Chars(unsigned position, unsigned count)
    {
        CParaDaten para;
        std::string s(count, '\0');
        EXPECT_TRUE(CParaDaten::GetFile(2)->ReadChars(position, count, s.data()));
        return s;
    }
    static void ExpectDefaults(const ExportFilter& f)
    {
        const BYTE expected[16] = {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1};
        EXPECT_EQ(std::vector<BYTE>(f.flags, f.flags + 16), std::vector<BYTE>(expected, expected + 16));
        EXPECT_EQ(f.format, 1);
    }
};

}  // namespace

TEST_F(ParaDatenTextAreaTest, NeverWrittenFields)
{
    CParaDaten para;
    EXPECT_EQ(para.GetCompilerPfad(2), "");
    EXPECT_EQ(para.GetExportPfad(2), "");
    ExpectDefaults(para.GetExportFilter(2));
    EXPECT_EQ(para.GetSprache(2), 0);
    // A function-data file has no text area.
    EXPECT_EQ(para.GetSprache(0), -1);
    EXPECT_EQ(para.GetCompilerPfad(0), "");
    EXPECT_FALSE(para.SetCompilerPfad(0, "x.dat"));
    EXPECT_FALSE(para.SetSprache(0, 1));
    ExpectDefaults(para.GetExportFilter(0));
}

TEST_F(ParaDatenTextAreaTest, Paths)
{
    struct Case {
        std::string path;
        bool compiler;
        bool stores;         // what the setter answers
        std::string stored;  // what reads back
    };
    const Case cases[] = {
        {"/home/u/KRX9274.dat", true, true, "/home/u/KRX9274.dat"},
        {"/home/u/KRX9274.DAT", true, true, ""},
        {"/home/u/KRX9274", true, true, ""},
        {"/home/u/doc.txt", false, true, "/home/u/doc.txt"},
        // Both extensions count only as written: the forms store "doc.TXT" as "doc.TXT.txt".
        {"/home/u/doc.TXT", false, true, ""},
        {"/home/u/doc.Txt", false, true, ""},
        {"/home/u/doc.TXT.txt", false, true, "/home/u/doc.TXT.txt"},
        {"/home/u/doc.dat", false, true, ""},
        {"/home/u/doc.txt.bak", false, true, ""},
        {std::string(245, 'p') + ".dat", true, true, std::string(245, 'p') + ".dat"},
        {std::string(244, 'p') + ".txt", false, true, std::string(244, 'p') + ".txt"},
        // What the field cannot hold whole is not stored: the path before stays.
        {std::string(246, 'p') + ".dat", true, false, std::string(245, 'p') + ".dat"},
        {std::string(245, 'p') + ".txt", false, false, std::string(244, 'p') + ".txt"},
        {"/a\tb.dat", true, false, std::string(245, 'p') + ".dat"},
        {"/a\nb.txt", false, false, std::string(244, 'p') + ".txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        CParaDaten para;
        EXPECT_EQ(c.compiler ? para.SetCompilerPfad(2, c.path.c_str()) : para.SetExportPfad(2, c.path.c_str()),
                  c.stores);
        EXPECT_EQ(std::string(c.compiler ? para.GetCompilerPfad(2) : para.GetExportPfad(2)), c.stored);
    }
    CParaDaten para;
    // Nothing is cut: a path one character too long leaves the field as it was, the character after it too.
    ASSERT_TRUE(para.SetCompilerPfad(2, std::string(249, 'c').c_str()));
    EXPECT_EQ(Chars(336, 250), std::string(249, 'c') + '\0');
    EXPECT_FALSE(para.SetCompilerPfad(2, std::string(250, 'd').c_str()));
    EXPECT_EQ(Chars(336, 250), std::string(249, 'c') + '\0');
    EXPECT_EQ(Chars(586, 1), "F") << "the character after the field";
    ASSERT_TRUE(para.SetExportPfad(2, std::string(248, 'e').c_str()));
    EXPECT_EQ(Chars(660, 249), std::string(248, 'e') + '\0');
    EXPECT_FALSE(para.SetExportPfad(2, std::string(249, 'f').c_str()));
    EXPECT_FALSE(para.SetExportPfad(2, std::string(300, 'f').c_str()));
    EXPECT_EQ(Chars(660, 249), std::string(248, 'e') + '\0');
    EXPECT_EQ(Chars(909, 1), "F");
    ASSERT_TRUE(para.SetCompilerPfad(2, "/x.dat"));
    EXPECT_FALSE(para.SetCompilerPfad(2, "/x\ty.dat"));
    EXPECT_EQ(Chars(336, 7), std::string("/x.dat\0", 7));
    ASSERT_TRUE(para.SetExportPfad(2, ""));
    EXPECT_EQ(Chars(660, 249), std::string(249, '\0'));
}

TEST_F(ParaDatenTextAreaTest, ExportOptions)
{
    CParaDaten para;
    ExportFilter all;
    for (BYTE& f : all.flags)
        f = 1;
    all.format = 2;
    ASSERT_TRUE(para.SetExportFilter(2, all));
    EXPECT_EQ(Chars(909, 7), std::string("\0FFFF02", 7));
    ExportFilter back = para.GetExportFilter(2);
    EXPECT_EQ(back.flags[15], 1);
    EXPECT_EQ(back.format, 2);

    ExportFilter some;
    std::fill(std::begin(some.flags), std::end(some.flags), 0);
    some.flags[0] = 1;
    some.flags[5] = 2;  // only exactly 1 counts
    some.flags[12] = 1;
    some.format = 0xA5;
    ASSERT_TRUE(para.SetExportFilter(2, some));
    EXPECT_EQ(Chars(909, 7), std::string("\0" "1001A5", 7));
    back = para.GetExportFilter(2);
    EXPECT_EQ(back.flags[0], 1);
    EXPECT_EQ(back.flags[5], 0);
    EXPECT_EQ(back.flags[12], 1);
    EXPECT_EQ(back.format, 0xA5);

    // A stored first character that is not NUL means nothing is stored.
    ASSERT_TRUE(CParaDaten::GetFile(2)->WriteChars(909, 7, "x000000"));
    ExpectDefaults(para.GetExportFilter(2));
    // Characters that are no upper-case hexadecimal digit count 0.
    ASSERT_TRUE(CParaDaten::GetFile(2)->WriteChars(909, 7, std::string("\0zz1fG3", 7).c_str()));
    back = para.GetExportFilter(2);
    EXPECT_EQ(back.flags[4], 1);
    EXPECT_EQ(back.flags[0], 0);
    EXPECT_EQ(back.format, 3);
}

TEST_F(ParaDatenTextAreaTest, LanguageCode)
{
    CParaDaten para;
    const char* letters[] = {"DEU", "ENU", "FRA", "ITA", "ESP", "NLD", "CES"};
    for (int code = 0; code < 7; ++code) {
        ASSERT_TRUE(para.SetSprache(2, code));
        EXPECT_EQ(Chars(957, 3), letters[code]);
        EXPECT_EQ(para.GetSprache(2), code);
    }
    ASSERT_TRUE(para.SetSprache(2, 7));
    EXPECT_EQ(Chars(957, 3), "FFF");
    EXPECT_EQ(para.GetSprache(2), 0);
    ASSERT_TRUE(CParaDaten::GetFile(2)->WriteChars(957, 3, "ita"));
    EXPECT_EQ(para.GetSprache(2), -1);
    EXPECT_EQ(para.GetSprache(1), -1) << "unreadable file";
}

// "new" writes its set once with the language in place: the same bytes as the empty set with the language written
// afterwards, for every language code, for the committed set and the working copy; a function-data file has no
// language and stays the empty one.
TEST_F(ParaDatenTextAreaTest, ANewSetInALanguageIsTheEmptySetWithItsLanguageWritten)
{
    CParaDaten para;
    auto bytes = [](int file) {
        CParaDaten::CloseFile(file);
        return ReadFile(CParaDaten::GetFileName(file).GetString());
    };
    for (int file : {CParaDaten::kParaFile, CParaDaten::kWorkFile}) {
        for (int code : {-1, 0, 1, 3, 6, 7}) {
            ASSERT_TRUE(para.CreateEmptyFile(file));
            ASSERT_TRUE(para.SetSprache(file, code));
            const std::string expected = bytes(file);
            ASSERT_TRUE(para.CreateEmptyFileInLanguage(file, code));
            const std::string made = bytes(file);
            EXPECT_EQ(made.size(), expected.size()) << file << " " << code;
            EXPECT_TRUE(made == expected) << file << " " << code;
            EXPECT_EQ(para.GetSprache(file), code >= 0 && code < 7 ? code : 0) << file << " " << code;
        }
    }
    ASSERT_TRUE(para.CreateEmptyFile(CParaDaten::kDatFile));
    const std::string empty = bytes(CParaDaten::kDatFile);
    ASSERT_TRUE(para.CreateEmptyFileInLanguage(CParaDaten::kDatFile, 3));
    EXPECT_TRUE(bytes(CParaDaten::kDatFile) == empty);
}

// CMorv9274App: the application object. Every run serves one command of the drawing tool and ends the process.
//
// The class is split over several source files:
//   CMorv9274App.cpp          construction, start-up (single instance, program directory, command file, the file
//                             commands and "open"), the exit clean-up
//   CMorv9274AppDde.cpp       the program's own DDE server
//   CMorv9274AppEvaluate.cpp  the preparation, drawing evaluation and hand-over of every evaluated command
//   CMorv9274AppFrame.cpp     the main frame of the window commands: its forms, form switching and the commands
#pragma once

#include "link/StartContext.h"
#include "platform/ApplicationNames.h"
#include "platform/CWinApp.h"
#include "platform/Ddeml.h"
#include "platform/Win32Mutex.h"
#include "shell/FormTable.h"
#include "shell/MainFrameOwner.h"

class CMainFrame;
struct CCreateContext;
class CView;

class CMorv9274App : public CWinApp, public MainFrameOwner {
public:
    CMorv9274App();
    ~CMorv9274App() override;

    // The language code of this build's texts ("ITA"), stored in every parameter set it writes.
    static constexpr int kLanguageIta = 3;

    // Never returns for the commands that end during the start-up (exit code 0).
    BOOL InitInstance() override;

    // The program directory (the executable's folder, or MORV9274_HOME), without a trailing "/".
    static CString GetModuleDirectory();
    // The program's names for the platform layer, given to it by the constructor: the program folder's variable
    // MORV9274_HOME, the headless variable MORV9274_HEADLESS, the window backend "morv9274-wx.so" and the prefix
    // ".morv9274-" of temporary files.
    static const platform::ApplicationNames& Names();

    // The DDE server of the program (service "morv9274", topic "set", item "object").
    static HDDEDATA DdeCallback(UINT type, UINT format, HCONV conv, HSZ hsz1, HSZ hsz2, HDDEDATA data,
                                ULONG_PTR data1, ULONG_PTR data2);
    static void OnDdePoke(const BYTE* buffer);
    // Registers the server, which records what it sees of the drawing tool in state (it must stay until the
    // server is unregistered); false (no server, nothing left registered) when the DDE instance could not be
    // initialised or the service name could not be registered.
    static bool RegisterDdeServer(DdeState& state);
    static void UnregisterDdeServer();

    // Whether the "param" command accepts the object kind: whether the form table has a "param" row for it.
    static bool IsParamKind(const CString& kind);
    // The fourteen commands.
    static bool IsKnownCommand(const CString& command);

    // A call whose arguments name no command file (none at all, "help", "-help"): its box (1.002 for no argument,
    // 1.003 otherwise) and beside it the line that points to the help. Called before the run starts anything (no
    // window channel, no program folder, no lock), so that such a call makes no file.
    static void TellCallWithoutCommandFile(const std::vector<CString>& args);

    // The "onlineschema" command's page: reads the online exchange file, asks for the target and writes the page;
    // its failures end in a message box.
    void CreateOnlineSchema();

    // Disconnects the drawing tool's conversation, unregisters the server, releases the mutex, the working files
    // and then the program folder. Runs once, from the one exit path; later calls do nothing.
    static void ExitCleanup();

    // The rest of the start-up of a window command after the evaluation: the document template opens the command
    // file as its document (frame, toolbar, status bar, start view), the protocol form and the row's forms are
    // created hidden, the start form or the protocol form is switched in by the evaluation's verdict, and the frame
    // is shown with the state WINDOW.ini stores, centred, titled "Vorna - morv9274"; the mutex is then released.
    // False when the frame could not be made; a form that could not be created ends the run (exit code 0), so no
    // command ever reaches a form that does not stand.
    BOOL StartMainFrame();
    BOOL StartMainFrame(const FormRow& row);

    // Shows the form in the frame's pane and makes it the active view (it fills itself on its first activation);
    // returns the form shown before.
    CView* SwitchView(CView* form);
    // The application's form member, or null when the form was not created.
    CView* GetForm(FormSlot slot) const { return m_forms[static_cast<int>(slot)]; }
    CMainFrame* GetMainFrame() const;
    // The row of the running window command (the start-up's row; the command and kind's row before it ran).
    const FormRow& GetFormRow() const override;
    // The frame's state of its forms: whether the first activation of a form position is still to come (set for
    // every position when the frame starts; the form clears it when it first fills itself) and the page number of
    // the form shown (every activation of the protocol form sets it to 1).
    bool IsFirstActivationPending(int position) const { return m_firstActivation[position]; }
    int GetCurrentPage() const { return m_currentPage; }
    // The run's context: the start context read from the command file and the state of the DDE server. The frame
    // hands it to every form it creates that inherits UsesRunContext.
    RunContext& GetRunContext() { return m_run; }
    // The verdict of the drawing evaluation, which decides the forms the frame shows first and the commands it
    // disables (kDrawingCheckMessages, kDrawingCheckFatal).
    void SetDrawingVerdict(BYTE verdict) { m_drawingVerdict = verdict; }

    // The commands of the running frame, dispatched by the command table; their update handlers follow its rules.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, platform::CmdHandlerInfo* handlerInfo) override;
    bool IsCommandAvailable(const CommandRow& command) const;
    void OnAppAbout();
    [[noreturn]] void OnTerminate();

    HANDLE m_hMutex = nullptr;

private:
    void RunCommand(const CommandRow& command);
    bool CreateForm(const FormEntry& entry, bool first, CCreateContext& context);

    // The single instance: waits for another instance's start-up, then asks its frame to close. closing: the run is
    // a "close", which gives that instance no more time, since it touches nothing that instance works on.
    void KeepSingleInstance(bool closing);
    // Takes the lock of the program folder before any working file is touched, waiting for another run as the
    // single instance waits (1.000 when it does not end in time); the one exit path lets go of it. False when the
    // run still cannot have it after the grace period, or when no lock can be taken there at all (its reason on
    // standard error): the run must then not touch the program folder.
    bool HoldProgramFolder();
    // Makes the program folder the current folder, from which every working file, the lock and the record of
    // temporaries are named. False when it cannot be entered (missing, no folder, not searchable), with the folder
    // and the reason on standard error: the run must then write nothing, here or anywhere else.
    bool EnterProgramFolder();
    // A run without the program folder fails its command as the command itself fails when it cannot work on the
    // working files, so that nothing looks done that was not; then it ends.
    [[noreturn]] void EndWithoutProgramFolder();
    // Message 1.000, at most once a run, with its line: who kept the program folder (its holders as far as known) and
    // what this run does now.
    void ShowAlreadyRunning(const std::string& who, const std::string& then);
    [[noreturn]] void EndRun();
    // Whether the record of the working set lets this command store or edit it: a set whose loading ended, of the
    // drawing the command names (for "save" and "saveas", a drawing with no set beside it yet takes the set as its own).
    bool SetIsCommandsDrawings() const;
    // Ends a command the record of the working set does not let store or edit it (an "open" or "new" that did not end,
    // no record, another drawing's set), with a box and a line that names the drawing and the step.
    [[noreturn]] void RefuseUnloadedSet();
    // Ends an "open" or "new" that could not record that it begins: it changes nothing, and its line says why.
    [[noreturn]] void EndUnbegunLoad();
    void RunOpenCommand(bool& translate);
    // Tells that the record of the working set could not be written after what was done (done): until "open" is given
    // again, no command stores or edits the set.
    void TellUnrecorded(const char* done);
    // "save" and "saveas": working file 1 beside the drawing, never a torn set, and a placeholder set only when
    // the person agrees.
    void RunSaveCommand();
    // The commands that go on with the drawing evaluation; returns only for the window commands.
    void RunEvaluatedCommand(bool translate);

    HWND m_hOwner = nullptr;
    RunContext m_run;
    bool m_bShownAlreadyRunning = false;
    const FormRow* m_pFormRow = nullptr;
    CView* m_forms[static_cast<int>(FormSlot::Count)] = {};
    // One flag per form position; each form the frame creates is handed the flag of its entry.
    bool m_firstActivation[kFormPositions] = {};
    int m_currentPage = 0;
    BYTE m_drawingVerdict = 0;
    // Whether an "open" could make no set to work on and has said why: the working copy it then cannot begin is
    // the same failure, told once.
    bool m_noSetTold = false;
    // Whether the "open" or "new" of this run has recorded that it begins (CParaDaten::BeginSetLoad).
    bool m_loadBegun = false;
    // Why it could not (errno), for the line that ends the run.
    int m_loadError = 0;
};

// Bits of the drawing evaluation's verdict.
constexpr BYTE kDrawingCheckMessages = 1;  // the protocol form is shown in front of the first form
constexpr BYTE kDrawingCheckFatal = 4;     // only the protocol form; every content command disabled

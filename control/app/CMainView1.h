#pragma once
// The base menu's form: the suite's three current file names (section model, measurement,
// analysis) in edits 231, 232 and 233, a set button beside each, and the buttons that start
// the other programs with those names.

#include "common/process/CSharedNameBuffer.h"
#include "common/process/LaunchThrottle.h"
#include "control/core/ChildLaunch.h"
#include "platform/ui/CFormView.h"

#include <array>
#include <functional>
#include <initializer_list>

class QLineEdit;

namespace basnev {

class CMainView1 : public CFormView {
    DECLARE_DYNCREATE(CMainView1)
public:
    enum { IDD = 101 };
    CMainView1();
    ~CMainView1() override;

    void OnInitialUpdate() override;

    // Button handlers of the form.
    void OnSectionModel();
    void OnMeasureInput();
    void OnSlipAnalysis();
    void OnDrawingEdit();
    void OnAnalysisLog();
    void OnSetFileButton(int kind, int editId);
    void OnExit();

    // Runs the file list chooser for a slot kind on name; true when a file was confirmed.
    bool ChooseFile(int kind, CString& name);
    // Hands the names of the three slots to the application, which stores them at exit; false
    // when a slot's text was refused (told, and the name it held before is handed over).
    bool TakeOverSlotTexts();
    // Shows a name in slot edit 231, 232 or 233 whole, scrolled to its end; false for another
    // control id. Typing takes any path up to the system's limit, as typed.
    bool SetSlotText(int editId, const CString& text);
    // A slot's name as another program reads it: the name it held before while what was typed
    // cannot be held; false for another control id.
    bool SlotTextForOtherProgram(int editId, CString& text) const;

    // Replaces the chooser (tests answer it without a dialog).
    using Chooser = std::function<bool(int kind, CString& name, CString& directory)>;
    void SetChooser(Chooser chooser) { chooser_ = std::move(chooser); }
    // Replaces the start of a program (tests record it instead).
    using Starter = std::function<void(const CString& programFile, const std::vector<CString>& arguments)>;
    void SetStarter(Starter starter) { starter_ = std::move(starter); }

    // Used by the launch buttons: throttle, then start the program of the request.
    void StartChildProgram(const basnev::LaunchRequest& request);

protected:
    void CreateControls() override;

private:
    void ConnectCommands();
    void FitFrameToForm();
    // Offers the input files the analysis file names for the other slots; false when the file
    // does not read (its read error told), so that no slot takes a file refused just now.
    bool ReplaceReferencedNames(const CString& analysisPath);
    void PutReferencedName(int editId, const CString& name, const char8_t* notFoundMessage);
    QLineEdit* SlotEdit(int editId) const;
    // The name the slot last held that the suite's text can hold.
    CString& HeldText(int editId);
    const CString& HeldText(int editId) const;
    // The slot's text in the suite's text; false when it holds a character CP932 cannot hold.
    bool TypedSlotText(int editId, CString& text) const;
    // The slot's text for use: a text CP932 cannot hold is refused with the suite's message and
    // the slot gets back the name it held before.
    bool UseSlotText(int editId, CString& text);
    // Uses the named slots into texts; false when any was refused (each one told).
    bool UseSlotTexts(std::initializer_list<int> editIds, basnev::SlotTexts& texts);

    process::LaunchThrottle throttle_;
    CSharedNameBuffer nameBuffer_;
    Chooser chooser_;
    Starter starter_;
    // Per slot the name it was last set to or last used with: what a refused text returns to.
    std::array<CString, 3> heldTexts_;
};

} // namespace basnev

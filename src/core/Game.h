#pragma once
#include <memory>
#include <vector>

#include "forms/Form.h"
#include "forms/Runtime.h"

namespace qlb {

class Main;
class PlayerDataForm;
class StatsForm;
class OptionsForm;
class CustMsgBox;
class CustMsgBoxERR;
class CustMsgBoxBinary;
class HitNRun;
class Bunt;
class SqueezeBunt;
class CustMsgBoxStretch;
class CustMsgBoxStretch2B;
class CustMsgBoxStretch3B;
class LoadTeamsForm;
class StealForm;
class BBForm;
class DiscardGameForm;
class frmAbout;

// Owns every window of the game (one default instance each) with the
// platform, the random source and the timers they share. A window exists
// for the whole run; referring to one of its controls loads it.
class Game : public Runtime {
public:
    Game(Platform& platform, Rng& rng);
    ~Game() override;

    qlb::Main& Main() const { return *main_; }
    qlb::PlayerDataForm& PlayerDataForm() const { return *playerData_; }
    qlb::StatsForm& StatsForm() const { return *stats_; }
    qlb::OptionsForm& OptionsForm() const { return *options_; }
    qlb::CustMsgBox& CustMsgBox() const { return *msgBox_; }
    qlb::CustMsgBoxERR& CustMsgBoxERR() const { return *msgBoxErr_; }
    qlb::CustMsgBoxBinary& CustMsgBoxBinary() const { return *msgBoxBinary_; }
    qlb::HitNRun& HitNRun() const { return *hitNRun_; }
    qlb::Bunt& Bunt() const { return *bunt_; }
    qlb::SqueezeBunt& SqueezeBunt() const { return *squeezeBunt_; }
    qlb::CustMsgBoxStretch& CustMsgBoxStretch() const { return *stretch_; }
    qlb::CustMsgBoxStretch2B& CustMsgBoxStretch2B() const { return *stretch2B_; }
    qlb::CustMsgBoxStretch3B& CustMsgBoxStretch3B() const { return *stretch3B_; }
    qlb::LoadTeamsForm& LoadTeamsForm() const { return *loadTeams_; }
    // Managerial strategies: the steal and intentional-walk dialogs.
    qlb::StealForm& StealForm() const { return *steal_; }
    qlb::BBForm& BBForm() const { return *bbForm_; }
    qlb::DiscardGameForm& DiscardGameForm() const { return *discardGame_; }
    qlb::frmAbout& frmAbout() const { return *about_; }

    // Every window, the main window first.
    const std::vector<Form*>& forms() const { return forms_; }
    // The dialogs that Center_Forms keeps loaded and centred, in its order.
    const std::vector<Form*>& dialogSet() const { return dialogSet_; }

    // Every window as start-up left it, kept once the main window's load
    // has run: the new-game reset puts the windows back so.
    void keepStartUpState();
    const Form::State& startUpState(const Form& form) const;

    // Set once the program has ended (Exit, a fatal error).
    bool ended() const { return ended_; }
    void markEnded() { ended_ = true; }

private:
    template <class T>
    T* make(bool inDialogSet);

    std::vector<std::unique_ptr<Form>> owned_;
    std::vector<Form*> forms_;
    std::vector<Form*> dialogSet_;
    std::vector<Form::State> startUp_;  // in the order of forms_
    qlb::Main* main_;
    qlb::PlayerDataForm* playerData_;
    qlb::StatsForm* stats_;
    qlb::OptionsForm* options_;
    qlb::CustMsgBox* msgBox_;
    qlb::CustMsgBoxERR* msgBoxErr_;
    qlb::CustMsgBoxBinary* msgBoxBinary_;
    qlb::HitNRun* hitNRun_;
    qlb::Bunt* bunt_;
    qlb::SqueezeBunt* squeezeBunt_;
    qlb::CustMsgBoxStretch* stretch_;
    qlb::CustMsgBoxStretch2B* stretch2B_;
    qlb::CustMsgBoxStretch3B* stretch3B_;
    qlb::LoadTeamsForm* loadTeams_;
    qlb::StealForm* steal_;
    qlb::BBForm* bbForm_;
    qlb::DiscardGameForm* discardGame_;
    qlb::frmAbout* about_;
    bool ended_ = false;
};

}  // namespace qlb

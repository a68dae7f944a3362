/*
 * Builds and owns each game window, keeps in dialogSet_ the ones Center_Forms handles, and
 * snapshots every window so a new game can restore them. make creates a form, finishes its design
 * and registers it. The constructor's call order therefore fixes the order of forms() and
 * dialogSet(). startUpState finds a form's snapshot by its index in forms_, so snapshots and forms
 * must stay in step.
 */
#include "core/Game.h"

#include "core/BBForm.h"
#include "core/Bunt.h"
#include "core/CustMsgBoxStretch.h"
#include "core/DiscardGameForm.h"
#include "core/HitNRun.h"
#include "core/LoadTeamsForm.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/OptionsForm.h"
#include "core/PlayerDataForm.h"
#include "core/SqueezeBunt.h"
#include "core/StatsForm.h"
#include "core/StealForm.h"
#include "core/frmAbout.h"
#include "forms/RuntimeError.h"

namespace qlb {

template <class T>
T* Game::make(bool inDialogSet) {
    // The raw pointer is taken before the unique_ptr moves into owned_; moving the unique_ptr does
    // not move the form, so raw stays valid.
    auto form = std::make_unique<T>(*this);
    T* raw = form.get();
    // Design is finished before the form is registered anywhere.
    raw->finishDesign();
    forms_.push_back(raw);
    if (inDialogSet) dialogSet_.push_back(raw);
    owned_.push_back(std::move(form));
    return raw;
}

Game::Game(Platform& platform, Rng& rng) : Runtime(platform, rng) {
    main_ = make<qlb::Main>(false);
    playerData_ = make<qlb::PlayerDataForm>(false);
    // The dialog set, in the order Center_Forms moves it.
    options_ = make<qlb::OptionsForm>(true);
    bbForm_ = make<qlb::BBForm>(true);
    bunt_ = make<qlb::Bunt>(true);
    discardGame_ = make<qlb::DiscardGameForm>(true);
    hitNRun_ = make<qlb::HitNRun>(true);
    squeezeBunt_ = make<qlb::SqueezeBunt>(true);
    stats_ = make<qlb::StatsForm>(true);
    steal_ = make<qlb::StealForm>(true);
    loadTeams_ = make<qlb::LoadTeamsForm>(true);
    msgBox_ = make<qlb::CustMsgBox>(true);
    msgBoxBinary_ = make<qlb::CustMsgBoxBinary>(true);
    stretch_ = make<qlb::CustMsgBoxStretch>(true);
    stretch2B_ = make<qlb::CustMsgBoxStretch2B>(true);
    stretch3B_ = make<qlb::CustMsgBoxStretch3B>(true);
    msgBoxErr_ = make<qlb::CustMsgBoxERR>(true);
    about_ = make<qlb::frmAbout>(true);
}

void Game::keepStartUpState() {
    startUp_.clear();
    for (const Form* f : forms_) startUp_.push_back(f->snapshot());
}

// Linear search by address; the bound on startUp_ means any form looked up before keepStartUpState
// has run falls through to the error.
const Form::State& Game::startUpState(const Form& form) const {
    for (std::size_t i = 0; i < forms_.size() && i < startUp_.size(); ++i)
        if (forms_[i] == &form) return startUp_[i];
    // Raised both for a form not owned here and for one with no snapshot yet.
    throw RuntimeError(91, "Object variable or With block variable not set");
}

Game::~Game() {
    // Windows go before the scheduler their timers are registered with.
    forms_.clear();
    dialogSet_.clear();
    owned_.clear();
}

}  // namespace qlb

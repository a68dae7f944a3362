#pragma once
#include <any>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "forms/Form.h"

namespace qlb {

// Every window as it stands now, to be put back later whole, but for the
// changes marked meanwhile to be kept: each keeps the properties it changed
// as it left them, the last change of a property winning. What a step does
// is taken back so, and what someone else did while it ran stays.
class Checkpoint {
public:
    explicit Checkpoint(const std::vector<Form*>& forms);

    // The change just made (of the window itself when `control` is null)
    // is to be kept.
    void keep(Form& form, Control* control, Properties properties, int part);

    // Every window as at the checkpoint, then every change kept, in the
    // order they were made. A control of a window that is not loaded then
    // keeps nothing: it is in its design state. A window waiting modally
    // that the changes kept would leave shown stays shown and waiting, where
    // it stands, whatever was opened and closed before it: only what it
    // holds is put back, as at the checkpoint with every change kept since
    // or, when it was not loaded then or was closed since, as it was last
    // opened with the changes kept after that.
    void putBack() const;

private:
    struct Kept {
        Form* form;
        Control* control;
        Properties properties;
        int part;
        std::any state;       // the control's, as the change left it
        Form::Window window;  // the window's, as the change left it
        // The whole window, when the change showed it: what it held as it
        // was opened.
        std::optional<Form::State> opened;
    };
    // A box waiting modally that the changes kept leave shown: what it is
    // to hold when put back, and the first change kept that is put back
    // into it over that.
    struct WaitingBox {
        const Form::State* holds;
        std::size_t keptFrom;
    };
    std::optional<WaitingBox> waitingBox(const Form& form, const Form::State& atCheckpoint) const;

    std::vector<std::pair<Form*, Form::State>> windows_;
    std::vector<Kept> kept_;
};

}  // namespace qlb

/*
 * Finds the first game form with a given name, to ask whether it is shown or to unload it.
 */
#include "core/Game.h"
#include "flow/FlowInternal.h"
#include "forms/Form.h"

namespace qlb {

Form* windowNamed(Game& g, const char* name) {
    for (Form* f : g.forms())
        if (f->name() == name) return f;
    return nullptr;
}

bool windowShown(Game& g, const char* name) {
    const Form* f = windowNamed(g, name);
    return f && f->isShown();
}

// An unknown name unloads nothing.
void discardWindow(Game& g, const char* name) {
    if (Form* f = windowNamed(g, name)) f->unload();
}

}  // namespace qlb

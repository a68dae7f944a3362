// The strategy buttons of the main window: their captions and tooltips.
#include "core/Main.h"

namespace qlb {

void Main::designStrategy() {
    struct Design {
        CommandButton* button;
        const char* caption;
        const char* toolTip;
    };
    for (const Design& d : {Design{&cmd_IntBB, "BB", "Intentional walk"}, Design{&Command1, "SB", "Steal a base"},
                            Design{&Command4, "HnR", "Hit & Run"}, Design{&Command5, "Bunt", "Bunt or Sac Bunt"},
                            Design{&Command6, "Sqz", "Squeeze Play"}}) {
        d.button->setCaption(d.caption);
        d.button->setToolTip(d.toolTip);
    }
}

}  // namespace qlb

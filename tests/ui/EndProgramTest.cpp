#include <gtest/gtest.h>

#include "TestGame.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "forms/RuntimeError.h"
#include "ui/Startup.h"

using namespace qlb;

// Nothing starts it: it ends the program at once, unloading nothing first.
TEST(Shutdown, EndProgramEndsAtOnceWithoutUnloading) {
    TestGame t;
    t.start();
    EXPECT_THROW(End_Program(t.g()), ProgramEnd);
    EXPECT_TRUE(t.g().ended());
    EXPECT_TRUE(t.g().PlayerDataForm().isLoaded());
    EXPECT_TRUE(t.platform.messages.empty());
}

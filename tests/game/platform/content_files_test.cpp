/*
 * Checks that a content name maps to one flat file in the user folder, and that a name which could
 * lead elsewhere is refused by lookup, search and deletion alike.
 */
#include "engine/core/file.h"
#include "game/platform/downloads/content_update_task.h"
#include "support/engine_test.h"

namespace game {
namespace {

using ContentFiles = EngineTest;

TEST_F(ContentFiles, LieFlatInThePlayersFolderAndNoNameLeavesIt) {
    // The slash becomes a tilde, so no subfolder is involved.
    EXPECT_EQ(ContentUpdateTask::GetFilePath("stadiums/ARC.pak3d"), engine::UserFolder() / "stadiums~ARC.pak3d");
    for (const char* outside : {"../options", "/etc/passwd", "a/../../b", "", "a\\\\b"}) {
        EXPECT_FALSE(ContentUpdateTask::GetFilePath(outside)) << outside;
        EXPECT_FALSE(ContentUpdateTask::FindFile(outside)) << outside;
        EXPECT_FALSE(ContentUpdateTask::DeleteFile(outside)) << outside;
    }

    engine::WriteTextFile(engine::UserFolder() / "stadiums~ARC.pak3d", "downloaded");
    EXPECT_TRUE(ContentUpdateTask::FindFile("stadiums/ARC.pak3d"));
    EXPECT_TRUE(ContentUpdateTask::DeleteFile("stadiums/ARC.pak3d"));
    EXPECT_FALSE(ContentUpdateTask::FindFile("stadiums/ARC.pak3d"));
    // The file is already gone, so a second deletion reports false.
    EXPECT_FALSE(ContentUpdateTask::DeleteFile("stadiums/ARC.pak3d"));
}

}  // namespace
}  // namespace game

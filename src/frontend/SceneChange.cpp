/*
 * Records the target first, because LoadScene takes no argument and the loading page needs it set.
 */
#include "frontend/SceneChange.h"

#include "frontend/GlobalConst.h"
#include "frontend/LoadingPage.h"

namespace hl {

bool SceneChange::Load(SceneType scene) {
    LoadingPage* page = LoadingPage::Ensure();
    if (!page) return false;
    GlobalConst::SceneName = scene;
    page->LoadScene();
    return true;
}

}  // namespace hl

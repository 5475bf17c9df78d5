/*
 * Both routines switch the object in their first step and never wait.
 */
#include "foundation/ui/PanelExample.h"

pr::Task<void> PanelExample::Show() {
    GetGameObject().SetActive(true);
    co_return;
}

pr::Task<void> PanelExample::Hide() {
    GetGameObject().SetActive(false);
    co_return;
}

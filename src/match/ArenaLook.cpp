/*
 * Caches the stored colour-safe preference in a static flag.
 */
#include "match/ArenaLook.h"

#include "player/Preference.h"

// Only the flag changes here; no view is notified.
void ArenaLook::Refresh() { colorSafe_ = Preference::ColorSafeArena(); }

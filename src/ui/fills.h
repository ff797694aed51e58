// Qt's raster engine hands every large fill to the global thread pool in pieces and waits for
// them. On a machine of few cores, or a virtual one, waking the pool's threads costs more than the
// fill: an opened window took twice as long as its own work. Here the pieces a fill starts from
// the GUI thread run on that thread, at once, as Qt runs a small fill.
#pragma once

namespace torvel {

// Makes sure the GUI thread's fills stay on it. Calling it is what links the piece of the
// program that does so; it does nothing else, and calling it twice is harmless.
void keepFillsOnGuiThread();

}  // namespace torvel

// Every window of the game, in a game some seasons in: drawn into pictures by the gallery and
// walked by the window checks, so that a window added here is checked as well.
#pragma once

#include <QWidget>
#include <functional>

namespace torvel::test {

// Called with each window as it is shown, in each state worth seeing; the window may be left
// closed or hidden by the call.
using Shoot = std::function<void(const char* name, QWidget* window)>;

void showEveryWindow(const Shoot& shoot);

}  // namespace torvel::test

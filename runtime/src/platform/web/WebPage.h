#pragma once

// What the game asks of the page around it (web/page.js): the canvas's size, the page's
// comings and goings, new tabs, and keeping the records. Each call goes to a function the
// page puts on its Emscripten module; the page is the only place that knows the browser.

#include <string>

#include "runtime/core/Vec3.h"

namespace rt::page {

/// The canvas's size in CSS pixels, which are SDL's window units on the web.
Vec2 CanvasSize();
/// Whether the page has the focus now.
bool HasFocus();
/// How many times the page has been left (pagehide) since it loaded.
int TimesLeft();
/// Opens `url` in a new tab that cannot reach back to this one; false when the browser
/// refuses (a blocked pop-up).
bool OpenTab(const std::string& url);
/// The game's first frame is on the canvas: the page takes its loading notice away.
void FirstFrameShown();
/// What the game's last frame cost, the picture aside: the page adds it up.
void FrameStepped(double milliseconds);
/// Writes the record store's folder through to the browser's storage. A write asked for
/// while one is under way follows it; a refusal is reported on the console.
void KeepRecords();

}  // namespace rt::page

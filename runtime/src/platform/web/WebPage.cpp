/*
 * Carries calls from C++ to the page's JavaScript: each EM_JS line defines a C function with a
 * JavaScript body, and rt::page wraps it in C++ types. Most bodies go through Module.page, which
 * has to be set up before they are called.
 */
#include "platform/web/WebPage.h"

#include <emscripten.h>

// clang-format off
EM_JS(double, CanvasCssWidth, (), { return Module.page.canvasSize()[0]; });
EM_JS(double, CanvasCssHeight, (), { return Module.page.canvasSize()[1]; });
EM_JS(int, PageHasFocus, (), { return document.hasFocus() ? 1 : 0; });
EM_JS(int, PageTimesLeft, (), { return Module.page.timesLeft; });
// UTF8ToString copies the text out of the program's memory, so `url` need only live as long as the
// call.
EM_JS(int, PageOpenTab, (const char* url), { return Module.page.openTab(UTF8ToString(url)) ? 1 : 0; });
EM_JS(void, PageFirstFrameShown, (), { Module.page.firstFrameShown(); });
EM_JS(void, PageFrameStepped, (double ms), { Module.page.frameStepped(ms); });
EM_JS(void, PageKeepRecords, (), { Module.page.keepRecords(); });
// clang-format on

namespace rt::page {

Vec2 CanvasSize() {
    return {static_cast<float>(CanvasCssWidth()), static_cast<float>(CanvasCssHeight())};
}

bool HasFocus() {
    return PageHasFocus() != 0;
}

int TimesLeft() {
    return PageTimesLeft();
}

bool OpenTab(const std::string& url) {
    return PageOpenTab(url.c_str()) != 0;
}

void FirstFrameShown() {
    PageFirstFrameShown();
}

void FrameStepped(double milliseconds) {
    PageFrameStepped(milliseconds);
}

void KeepRecords() {
    PageKeepRecords();
}

}  // namespace rt::page

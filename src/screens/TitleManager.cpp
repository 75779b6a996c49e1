/*
 * Carries the title screen from set-up to exit: adverts and music are made ready in Init, the
 * banner and the theme start in Begin, and a start press removes the banner before fading out. The
 * select scene is requested from the fade-out's callback, so this scene stays loaded while the
 * picture fades.
 */
#include "screens/TitleManager.h"

#include "ads/BannerAdManager.h"
#include "ads/VideoAdsManager.h"
#include "runtime/platform/Platform.h"
#include "runtime/scene/Scene.h"
#include "screens/AudioManager.h"

namespace game {

void TitleManager::Init() {
    BannerAdManager::Instance(Runtime()).Initialize();
    VideoAdsManager::Instance(Runtime());
    if (AudioManager* audio = AudioManager::Instance(Runtime())) audio->Prepare({TitleMusic});
}

void TitleManager::Begin() {
    BannerAdManager::Instance(Runtime()).RequestBanner(BannerAdManager::Position::Top);
    if (AudioManager* audio = AudioManager::Instance(Runtime())) audio->Play(TitleMusic);
    _fadePanel->FadeIn(FadeSpeed, nullptr);
}

void TitleManager::VisitFields(rt::FieldVisitor& v) {
    v.Field("_fadePanel", _fadePanel, rt::Required);
}

void TitleManager::StartGame() {
    // Also stops a second press during the fade-out from starting the exit again.
    if (!_fadePanel->IsWait()) return;
    BannerAdManager::Instance(Runtime()).DestroyBanner();
    if (AudioManager* audio = AudioManager::Instance(Runtime())) {
        audio->PlaySoundEffect(AudioManager::SoundEffect::Tap);
        // The music falls silent with the picture, before the next scene cuts it off.
        audio->FadeOut(FadeSpeed);
    }
    rt::Scene& scene = OwnerScene();
    _fadePanel->FadeOut(FadeSpeed, [&scene] { scene.RequestLoad("SelectScene"); });
}

void TitleManager::OpenUrl(const std::string& url) {
    // Without a platform in the world, the press does nothing.
    if (rt::Platform* platform = Runtime().platform) platform->OpenUrl(url);
}

}  // namespace game

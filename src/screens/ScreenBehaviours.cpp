/*
 * Enters the screens' behaviours and the two start-up assets in the registry, each under a string
 * equal to its class name. Some entries also get an object check or methods listed by name.
 */
#include "screens/ScreenBehaviours.h"

#include "runtime/reflect/Registry.h"
#include "screens/ApplicationInitializer.h"
#include "screens/AudioManager.h"
#include "screens/DemoStarManager.h"
#include "screens/EndingManager.h"
#include "screens/FadePanelController.h"
#include "screens/OptionsController.h"
#include "screens/OptionsInitializer.h"
#include "screens/SelectManager.h"
#include "screens/SkyManager.h"
#include "screens/StarManager.h"
#include "screens/TitleManager.h"

namespace game {

void RegisterScreenBehaviours(rt::Registry& registry) {
    registry.Add<FadePanelController>("FadePanelController");
    // The check matters because PlaySoundEffect indexes the clip list without testing its size.
    registry.Add<AudioManager>("AudioManager").CheckObject(&AudioManager::ObjectProblems);
    registry.Add<SkyManager>("SkyManager");
    registry.Add<StarManager>("StarManager");
    registry.Add<DemoStarManager>("DemoStarManager");
    // EndingManager's Begin uses the credits panel's RectFrame without a null test, and this check
    // reports a panel that lacks one.
    registry.Add<EndingManager>("EndingManager").CheckObject(&EndingManager::ObjectProblems);
    registry.Add<TitleManager>("TitleManager")
        .Method("StartGame", &TitleManager::StartGame)
        .Method("OpenUrl", &TitleManager::OpenUrl);
    registry.Add<SelectManager>("SelectManager")
        .CheckObject(&SelectManager::ObjectProblems)
        .Method("SelectDifficulty", &SelectManager::SelectDifficulty)
        .Method("SelectStage", &SelectManager::SelectStage)
        .Method("StartGame", &SelectManager::StartGame)
        .Method("ReturnTitle", &SelectManager::ReturnTitle);
    // The two volume methods take an int step, so one method serves both directions; the others
    // take no argument. The check covers the labels that Show writes to.
    registry.Add<OptionsController>("OptionsController")
        .CheckObject(&OptionsController::ObjectProblems)
        .Method("Open", &OptionsController::Open)
        .Method("Close", &OptionsController::Close)
        .Method("ChangeMusicVolume", &OptionsController::ChangeMusicVolume)
        .Method("ChangeEffectsVolume", &OptionsController::ChangeEffectsVolume)
        .Method("ToggleFullscreen", &OptionsController::ToggleFullscreen)
        .Method("ToggleShowFps", &OptionsController::ToggleShowFps)
        .Method("ToggleAutoFire", &OptionsController::ToggleAutoFire);
    // These two derive from DataAsset and do their work in OnLoad, so they are added as assets
    // rather than as behaviours.
    registry.AddAsset<ApplicationInitializer>("ApplicationInitializer");
    registry.AddAsset<OptionsInitializer>("OptionsInitializer");
}

}  // namespace game

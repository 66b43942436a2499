/*
 * Builds the loading screen's nodes: background, logo, a pulsing loading text and an overlay used
 * for the fade. The component added at the end takes over from there, loading the next scene and
 * darkening the overlay.
 */
#include "other/MiddleScene.h"

#include "engine/App.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "other/MiddleSceneMnager.h"
#include "ui/Widgets.h"

namespace lumora::game {

void buildMiddleScene(engine::Scene& scene, Services& services) {
    engine::Resources& resources = scene.app().resources();
    engine::Node& root = scene.root();
    engine::Node& canvas = ui::group(root, "Canvas", {}, root.size);
    ui::image(canvas, "imgBackGround", resources.sprite("Images/Loading/Background"), {},
              {540.0f, 1200.0f});

    engine::Node& header = ui::group(canvas, "pnlHeader", {}, {540.0f, 120.0f});
    ui::anchorTop(header, ui::kBannerSpace + 90.0f);
    ui::image(header, "imgLogo", resources.sprite("Images/Title/Logo"), {}, {360.0f, 130.0f});

    engine::Node& footer = ui::group(canvas, "pnlFotter", {}, {540.0f, 80.0f});
    ui::anchorBottom(footer, ui::kBannerSpace + 70.0f);
    engine::Node& loading =
        ui::text(footer, "txtLoading", "NOW LOADING...", {}, {400.0f, 40.0f},
                 {.fontSize = 26.0f, .color = {0.85f, 0.9f, 1.0f, 1.0f}, .shadow = true});
    // Runs without end, as the length of the load is not known beforehand.
    scene.tweens().play(engine::Tween::fade(loading, 0.35f, 0.6).loops(engine::Tween::kEndless));

    // Starts see-through and is darkened (to the play scene) or lightly
    // dimmed (to the title) before the destination takes over.
    engine::Node& overlay = ui::group(canvas, "imgOverGround", {}, {540.0f, 2400.0f});
    overlay.setSprite(engine::Sprite{});
    overlay.color = {0.0f, 0.0f, 0.0f, 0.0f};

    // Added after the other nodes because its awake looks up the background, the overlay, the
    // header and the footer by name. Renaming one of them here means changing it there too.
    ui::group(root, "ObjMiddleSceneManager").addComponent<MiddleSceneMnager>(services);
}

}  // namespace lumora::game

// carryon in a browser page: the same application as the native game, its content embedded at
// /content, its saves in the page's localStorage, its haptics through the browser's vibration,
// played by the web host.
#include <emscripten.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "main/Application.h"
#include "platform/host/web/BrowserLocalStorage.h"
#include "platform/host/web/WebHost.h"
#include "platform/sdk/haptics/web/BrowserVibration.h"
#include "platform/storage/TextStoragePrefBackend.h"

namespace {

// clang-format off
// The page's "?scene=NAME", or nothing. Like --scene, for development: that scene plays with
// the app around it, on a copy of the saved progress.
EM_JS(char*, carryon_page_scene, (), {
    var scene = new URLSearchParams(location.search).get("scene");
    return scene ? stringToNewUTF8(scene) : 0;
});
// clang-format on

std::optional<std::string> PageScene() {
    char* scene = carryon_page_scene();
    if (!scene) return std::nullopt;
    std::string name(scene);
    free(scene);
    return name;
}

}  // namespace

int main() {
    CommandLineOptions options;
    options.Scene = PageScene();
    options.ContentDir = "/content";
    options.DataDir = "/data";
    // The browser calls back every frame after main returns: all of these live for the whole
    // page.
    static Application app(options);
    app.OpenAudioDevice();
    static platform::BrowserVibration vibration;
    platform::HapticsBackend::Install(&vibration);
    app.UsePrefBackend(std::make_unique<platform::TextStoragePrefBackend>(
        std::make_unique<platform::BrowserLocalStorage>()));
    static platform::WebHost host(platform::WebHostOptions{"#canvas", options.Seed});
    return host.Run(app);
}

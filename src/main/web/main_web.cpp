// carryon in a browser page: the same application as the native game, its content built into
// the program (no file system), its saves in the page's localStorage, its haptics through the browser's vibration,
// played by the web host.
#include <emscripten.h>

#include <optional>
#include <string>

#include "main/Application.h"
#include "platform/host/web/BrowserConsole.h"
#include "platform/host/web/BrowserLocalStorage.h"
#include "platform/host/web/WebHost.h"
#include "platform/scene/content/EmbeddedFiles.h"
#include "platform/sdk/haptics/web/BrowserVibration.h"
#include "platform/storage/TextStoragePrefBackend.h"

namespace {

// clang-format off
// The page's "?scene=NAME" into `out`; its length in bytes, 0 without one. Like --scene, for
// development: that scene plays with the app around it, on a copy of the saved progress.
EM_JS(int, carryon_page_scene, (char* out, int capacity), {
    var scene = new URLSearchParams(location.search).get("scene");
    if (!scene) return 0;
    stringToUTF8(scene, out, capacity);
    return lengthBytesUTF8(scene);
});
// clang-format on

std::optional<std::string> PageScene() {
    char name[128];
    const int length = carryon_page_scene(name, sizeof name);
    // A longer name than any scene's is left as it is cut: it then names no scene, and says so.
    if (length <= 0) return std::nullopt;
    return std::string(name);
}

}  // namespace

int main() {
    platform::BrowserConsole::Install();
    CommandLineOptions options;
    options.Scene = PageScene();
    options.DataDir = "/data";
    // The browser calls back every frame after main returns: all of these live for the whole
    // page.
    static Application app(options);
    app.OpenAudioDevice();
    app.UseEmbeddedContent(platform::EmbeddedContent());
    static platform::BrowserVibration vibration;
    platform::HapticsBackend::Install(&vibration);
    app.UsePrefBackend(std::make_unique<platform::TextStoragePrefBackend>(
        std::make_unique<platform::BrowserLocalStorage>()));
    static platform::WebHost host(platform::WebHostOptions{"#canvas", options.Seed});
    return host.Run(app);
}

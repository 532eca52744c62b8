// carryon in a browser page: the same application as the native game, its content embedded at
// /content, its saves in the page's localStorage, its haptics through the browser's vibration,
// played by the web host.
#include "main/Application.h"
#include "platform/host/web/BrowserLocalStorage.h"
#include "platform/host/web/WebHost.h"
#include "platform/sdk/haptics/web/BrowserVibration.h"
#include "platform/storage/TextStoragePrefBackend.h"

int main() {
    CommandLineOptions options;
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

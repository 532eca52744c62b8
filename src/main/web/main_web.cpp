// carryon in a browser page: the same application as the native game, its content embedded at
// /content, its saves in the page's localStorage, played by the web host.
#include "main/Application.h"
#include "platform/host/web/BrowserLocalStorage.h"
#include "platform/host/web/WebHost.h"
#include "platform/storage/TextStoragePrefBackend.h"

int main() {
    CommandLineOptions options;
    options.ContentDir = "/content";
    options.DataDir = "/data";
    // The browser calls back every frame after main returns: both live for the whole page.
    static Application app(options);
    app.OpenAudioDevice();
    app.UsePrefBackend(std::make_unique<platform::TextStoragePrefBackend>(
        std::make_unique<platform::BrowserLocalStorage>()));
    static platform::WebHost host(platform::WebHostOptions{"#canvas", options.Seed});
    return host.Run(app);
}

#pragma once
// What a host runs inside the world it creates: the application sets itself up once the world
// exists (services, the first scene) and takes itself down before the world goes.
#include <string>

namespace platform {

class UiDrawSource;
class World;

class HostedApp {
public:
    virtual ~HostedApp() = default;
    // Called once before the first frame. False, with `error` saying why, ends the run there.
    virtual bool Start(World& world, std::string& error) = 0;
    // Called once after the last frame, however the run ended, while the world still exists.
    virtual void Stop(World& /*world*/) {}
    // What the renderer draws as the UI, asked for once after Start; null draws none.
    virtual UiDrawSource* UiSource() { return nullptr; }
};

}  // namespace platform

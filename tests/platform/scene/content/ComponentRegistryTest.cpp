/*
 * Checks the registry that maps names to component types, in both directions: building a component
 * from a name, and finding the name of a built one. It also covers unknown, repeated and empty
 * names.
 */
#include "platform/scene/content/ComponentRegistry.h"

#include "ContentTestSupport.h"
#include "support/LogCapture.h"

namespace platform::content_test {
namespace {

TEST(ComponentRegistry, CreatesByNameAndNamesWhatItMade) {
    ComponentRegistry registry;
    registry.Register<Probe>("Probe");
    registry.Register<Marker>("Marker");
    // Names come back sorted, not in the order registered.
    EXPECT_EQ(registry.Names(), (std::vector<std::string>{"Marker", "Probe"}));
    EXPECT_TRUE(registry.Has("Probe"));
    // Lookup is case-sensitive.
    EXPECT_FALSE(registry.Has("probe"));
    EXPECT_EQ(registry.Create("Nope"), nullptr);
    const auto made = registry.Create("Probe");
    // Stops the test on failure, because the next check dereferences the component.
    ASSERT_NE(dynamic_cast<Probe*>(made.get()), nullptr);
    EXPECT_EQ(registry.NameOf(*made), "Probe");

    // Registering a name again replaces what it builds, and says so.
    testsupport::LogCapture log;
    registry.Register<Marker>("Probe");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Probe' registered again"));
    // The name now builds a Marker, so the cast to the new type must succeed.
    EXPECT_NE(dynamic_cast<Marker*>(registry.Create("Probe").get()), nullptr);
}

TEST(ComponentRegistry, ARegistrationWithoutANameIsRefusedWithAnError) {
    testsupport::LogCapture log;
    ComponentRegistry registry;
    registry.Register<Probe>("");
    EXPECT_TRUE(registry.Names().empty());
    EXPECT_EQ(registry.Create(""), nullptr);
    EXPECT_TRUE(log.Contains("a registration needs a name"));
}

}  // namespace
}  // namespace platform::content_test

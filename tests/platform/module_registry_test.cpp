/*
 * Checks a registry that maps module paths to factories and builds a new module on each successful
 * request. Each test registers factories that stamp an id on what they make, then reads the id
 * back to tell which factory answered. Refused registrations and failed creations are expected to
 * come back as false or null, and the log is searched for the reason.
 */
#include "platform/module_registry.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/log.h"

namespace platform {
namespace {

struct Named : Module {
  explicit Named(int id) : id(id) {}
  int id;
};

class ModuleRegistryTest : public ::testing::Test {
 protected:
  Log log;
  ModuleRegistry modules{log};
  static ModuleRegistry::Factory Make(int id) {
    // The id is copied into the closure, since the factory runs long after Make has returned.
    return [id] { return std::make_unique<Named>(id); };
  }
};

TEST_F(ModuleRegistryTest, CreatesFreshModulesBySlashedOrDottedPath) {
  ASSERT_TRUE(modules.Register("assets/levels/level1/mod_level1", Make(1)));
  ASSERT_TRUE(modules.Register("assets/shared/mod_common", Make(2)));
  EXPECT_TRUE(modules.Exists("assets/levels/level1/mod_level1"));
  // Lookups accept both spellings, while registering takes only the slashed one, as the refusal of
  // mod_y below shows.
  EXPECT_TRUE(modules.Exists("assets.levels.level1.mod_level1"));
  auto a = modules.Create("assets.shared.mod_common");
  auto b = modules.Create("assets/shared/mod_common");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // Both modules are still alive here, so different addresses prove two separate objects.
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(dynamic_cast<Named&>(*a).id, 2);
  EXPECT_EQ(modules.Paths(), (std::vector<std::string>{"assets/levels/level1/mod_level1",
                                                       "assets/shared/mod_common"}));
}

TEST_F(ModuleRegistryTest, RefusesBadAndSecondRegistrations) {
  ASSERT_TRUE(modules.Register("assets/shared/mod_room", Make(1)));
  EXPECT_FALSE(modules.Register("assets/shared/mod_room", Make(2)));
  EXPECT_FALSE(modules.Register("", Make(3)));
  EXPECT_FALSE(modules.Register("assets/shared/mod_x", nullptr));
  EXPECT_FALSE(modules.Register("assets.shared.mod_y", Make(4)));
  EXPECT_TRUE(log.Contains("registered already"));
  // Id 1 shows that the refused second registration did not replace the first factory.
  EXPECT_EQ(dynamic_cast<Named&>(*modules.Create("assets/shared/mod_room")).id, 1);
  EXPECT_EQ(modules.Paths().size(), 1u);
}

TEST_F(ModuleRegistryTest, UnknownOrFailingFactoriesAnswerNull) {
  modules.Register("assets/a/mod_null", [] { return std::unique_ptr<Module>(); });
  modules.Register("assets/a/mod_throw",
                   []() -> std::unique_ptr<Module> { throw std::runtime_error("broken module"); });
  EXPECT_FALSE(modules.Exists("assets/a/mod_none"));
  EXPECT_EQ(modules.Create("assets/a/mod_none"), nullptr);
  EXPECT_EQ(modules.Create("assets/a/mod_null"), nullptr);
  // The factory's exception must end inside Create; its text is looked for in the log below.
  EXPECT_EQ(modules.Create("assets/a/mod_throw"), nullptr);
  EXPECT_TRUE(log.Contains("unknown module 'assets/a/mod_none'"));
  EXPECT_TRUE(log.Contains("broken module"));
}

}  // namespace
}  // namespace platform

/*
 * Registers the types before any test runs, and exits with 1 if that fails, so no test meets
 * half-filled registries.
 */
#include <cstdio>

#include <gtest/gtest.h>

#include "platform/object/NamedRegistry.h"
#include "setup/TestTypes.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    try {
        qv::testing::RegisterTestTypes();
    } catch (const qv::RegistrationError& error) {
        std::fprintf(stderr, "test set-up: %s\n", error.what());
        return 1;
    }
    return RUN_ALL_TESTS();
}

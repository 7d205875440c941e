#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "platform/core/CallbackGuard.h"
#include "platform/core/Director.h"

// A fresh director on the simulated clock with a running scene; callback errors are collected.
class CoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    director().reset();
    director().useSimulatedClock();
    scene = platform::Scene::create();
    director().runWithScene(scene);
    platform::setCallbackErrorHandler([this](std::exception_ptr error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        errors.push_back(e.what());
      }
    });
  }

  void TearDown() override {
    director().reset();
    platform::setCallbackErrorHandler(nullptr);
  }

  static platform::Director& director() { return platform::Director::instance(); }

  // A node in the running scene.
  platform::NodePtr addNode() {
    auto node = platform::Node::create();
    scene->addChild(node);
    return node;
  }

  platform::ScenePtr scene;
  std::vector<std::string> errors;
};

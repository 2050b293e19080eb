// The module's custom classes in the order they are registered (unregistered last first).
#pragma once
#include <span>
#include "module/frame/ClassRegistration.h"

std::span<const ModuleClass> moduleClasses();

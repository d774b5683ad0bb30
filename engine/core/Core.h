#pragma once
// Everything of the object model in one include.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Singleton.h"
#include "engine/core/Template.h"
#include "engine/time/Clock.h"
#include "engine/time/Progress.h"
#include "engine/time/Routine.h"

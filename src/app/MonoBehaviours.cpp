/*
 * Leaves delayed destruction to the scene and scales spin by frame time, independent of frame
 * rate.
 */
#include "app/MonoBehaviours.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

void MonoDestroy::Destroy(float after) { scene()->DestroyDelayed(gameObject(), after); }

void MonoRotate::Update() { transform().localRotation += speed * engine::Time::deltaTime; }

/*
 * Shows load progress in three ways: image fill, percent text and the right edge of a rectangle.
 * Each widget subscribes to SceneLoaderBase's progress event in OnEnable and unsubscribes in
 * OnDisable, so a disabled one keeps its last display until it is enabled again.
 */
#include "framework/scenes/LoadingWidgets.h"

#include <cstdio>

#include "engine/core/Entity.h"
#include "engine/core/RectTransform.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace Vorn::SceneManagement {

void LoadingIndicator::Awake() {
    // A reference set beforehand is kept; the own entity's image is just the fallback.
    if (!indicator) indicator = GetEntity().GetComponent<Engine::Image>();
}

void LoadingIndicator::OnEnable() {
    // Reset before subscribing, so the old fill is not shown until the next report.
    if (indicator) indicator->SetFillAmount(0.0f);
    SceneLoaderBase::OnLoadProgressChange() += LoadProgressEvent::Callback::Bind(this, &LoadingIndicator::OnProgress);
}

void LoadingIndicator::OnDisable() {
    // Bind has to name the same object and method as in OnEnable for the removal to match that
    // entry.
    SceneLoaderBase::OnLoadProgressChange() -= LoadProgressEvent::Callback::Bind(this, &LoadingIndicator::OnProgress);
}

void LoadingIndicator::OnProgress(float progress) {
    if (indicator) indicator->SetFillAmount(progress);
}

std::string LoadingPercent::Format(float progress) {
    char buffer[32];
    // Progress 1 prints as 100.0%, the doubled percent sign giving a single one.
    std::snprintf(buffer, sizeof buffer, "%.1f%%", static_cast<double>(progress) * 100.0);
    return buffer;
}

void LoadingPercent::Awake() {
    if (!percent_field) percent_field = GetEntity().GetComponent<Engine::Text>();
}

void LoadingPercent::OnEnable() {
    if (percent_field) percent_field->SetText("");
    SceneLoaderBase::OnLoadProgressChange() += LoadProgressEvent::Callback::Bind(this, &LoadingPercent::OnProgress);
}

void LoadingPercent::OnDisable() {
    SceneLoaderBase::OnLoadProgressChange() -= LoadProgressEvent::Callback::Bind(this, &LoadingPercent::OnProgress);
}

void LoadingPercent::OnProgress(float progress) {
    if (percent_field) percent_field->SetText(Format(progress));
}

void LoadingProgressRect::OnEnable() {
    if (auto* rect = GetEntity().GetRectTransform()) rect->SetAnchorMax({0.0f, 1.0f});
    SceneLoaderBase::OnLoadProgressChange() += LoadProgressEvent::Callback::Bind(this, &LoadingProgressRect::OnProgress);
}

void LoadingProgressRect::OnDisable() {
    SceneLoaderBase::OnLoadProgressChange() -= LoadProgressEvent::Callback::Bind(this, &LoadingProgressRect::OnProgress);
}

void LoadingProgressRect::OnProgress(float progress) {
    if (auto* rect = GetEntity().GetRectTransform()) rect->SetAnchorMax({progress, 1.0f});
}

}  // namespace Vorn::SceneManagement

#pragma once

/// The JNI paths of the five classes of the app's Java part. They are build settings: see cmake/JavaClasses.cmake.
namespace JavaClasses {

extern const char* const kActivity;
extern const char* const kAdsController;
extern const char* const kCrossPromotion;
extern const char* const kAnalytics;
extern const char* const kClientSdk;

} // namespace JavaClasses

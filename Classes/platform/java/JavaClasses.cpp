/*
 * Binds each class path to a build macro, which must be defined as a quoted string or the build
 * stops.
 */
#include "platform/java/JavaClasses.h"

namespace JavaClasses {

const char* const kActivity = TARNABY_JAVA_ACTIVITY;
const char* const kAdsController = TARNABY_JAVA_ADS_CONTROLLER;
const char* const kCrossPromotion = TARNABY_JAVA_CROSS_PROMOTION;
const char* const kAnalytics = TARNABY_JAVA_ANALYTICS;
const char* const kClientSdk = TARNABY_JAVA_CLIENT_SDK;

} // namespace JavaClasses

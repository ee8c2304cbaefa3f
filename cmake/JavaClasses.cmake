# Where the app keeps its five Java classes. An app sets its own: -DTARNABY_JAVA_ACTIVITY=com/example/MainActivity
set(TARNABY_JAVA_ACTIVITY com/tarnaby/GameActivity CACHE STRING "JNI path of the activity class")
set(TARNABY_JAVA_ADS_CONTROLLER com/tarnaby/AdsController CACHE STRING "JNI path of the ads controller class")
set(TARNABY_JAVA_CROSS_PROMOTION com/tarnaby/CrossPromotion CACHE STRING "JNI path of the cross-promotion class")
set(TARNABY_JAVA_ANALYTICS com/tarnaby/Analytics CACHE STRING "JNI path of the analytics helper class")
set(TARNABY_JAVA_CLIENT_SDK com/tarnaby/ClientSdk CACHE STRING "JNI path of the client-SDK class")

# Gives `target` each path as a string, and as <NAME>_SYMBOL the start of its native methods' exported names.
function(tarnaby_define_java_classes target)
    foreach(role ACTIVITY ADS_CONTROLLER CROSS_PROMOTION ANALYTICS CLIENT_SDK)
        set(name TARNABY_JAVA_${role})
        string(REPLACE "_" "_1" symbol ${${name}})
        string(REPLACE "$" "_00024" symbol ${symbol})
        string(REPLACE "/" "_" symbol ${symbol})
        target_compile_definitions(${target} PRIVATE ${name}="${${name}}" ${name}_SYMBOL=Java_${symbol}_)
    endforeach()
endfunction()

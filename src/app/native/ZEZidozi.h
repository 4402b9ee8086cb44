#pragma once

#include "core/Prelude.h"

namespace casino {

/// Questions to the device, and requests to its other apps.
class ZEZidozi {
public:
    using Text = const std::string&;

    static std::string GetBundleVersion();
    /// "MODEL" or "MANUFACTURER"; "NA" for whatever the device does not tell.
    static std::string GetDeviceConstant(Text key);
    static std::string GetModel() { return GetDeviceConstant("MODEL"); }
    static std::string GetManufacturer() { return GetDeviceConstant("MANUFACTURER"); }
    static std::string GetPreferredLanguage();
    /// 0 on failure.
    static uint32_t GetMemoryResidentBytes();
    /// In milliseconds.
    static int64_t SystemUpTime();
    static bool IsSpecifiedAppInstalled(Text packageName);

    static void ReturnToHomescreen();
    static void OpenWebView(Text url, bool fullscreen);
    /// `to` is a list of numbers with commas between them.
    static void ComposeSMS(Text to, Text message);
    /// Sends the phone's contacts, as a JSON array, to a method of the named scene object.
    static void GetContacts(Text callbackObject, Text callbackMethod);

    static void ForceCrash();
    static void ForceObjCException();
    static void BenchmarkTimeout() { ForceCrash(); }
    static void MakeSymLink(Text from, Text to);

    // This platform cannot do these. They leave a line in the log at most.
    static void ScreenTap(int x, int y, int tapCount);
    static void ScreenDrag() {}
    static void ComposeMail(Text to, Text subject, Text message);
    static void ComposeMailHtml(Text to, Text subject, Text message);
    static void StoreAnonSession();
    static void LoadAnonSession();
};

} // namespace casino

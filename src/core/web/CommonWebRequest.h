#pragma once

#include "core/Prelude.h"

namespace platform {
class Texture;
class WebRequest;
} // namespace platform

namespace casino {

class JSON;

/// Routines that fetch one resource with plain, unsigned requests. A holder's result stays empty on failure.
class CommonWebRequest {
public:
    struct TextureData {
        explicit TextureData(std::string url);

        Shared<Texture> texture;
        std::string textureURL;
    };

    struct JSONData {
        explicit JSONData(std::string url);

        Shared<JSON> json;
        std::string jsonURL;
    };

    struct TextData {
        explicit TextData(std::string url);

        std::optional<std::string> text;
        std::string textURL;
    };

    /// `retries` is the largest number of tries, which follow one another without a pause.
    static Routine requestTexture(Shared<TextureData> textureData, int retries);
    static Routine requestJSON(Shared<JSONData> jsonData, int retries);
    static Routine requestText(Shared<TextData> textData, int retries);

    /// Ends a frame after the request is done.
    static Routine makeRequest(Ref<WebRequest> www);
};

} // namespace casino

#include "sdk/social/IFacebookWrapper.h"

namespace sdk {

Task<IFacebookGraphResult> IFacebookWrapper::query(
    const std::string& endpoint, WebMethod method, const StringMap& arguments)
{
    const TaskCompletionSource<IFacebookGraphResult> source;
    API(endpoint, method, completing(source), arguments);
    return source.Task();
}

} // namespace sdk

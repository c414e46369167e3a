// The one source of the small plug-in libraries. Each names itself through
// FQ_PLUGIN_NAME, set by the build, so a loaded library can be told apart.
extern "C" __declspec(dllexport) const char* FqPluginName() {
    return FQ_PLUGIN_NAME;
}

// A module that says which of the test's modules it is; built once for each, with PROBE_MODULE_NAME its name.
extern "C" __attribute__((visibility("default"))) const char* probe_module_name()
{
    return PROBE_MODULE_NAME;
}

// The handles, callback type, flags and error codes of the DDEML calls (platform/Ddeml.h), shared with the process's
// DDE state behind them (platform/DdeRuntime.h).
#pragma once

#include "platform/Types.h"

#include <cstdint>

// Declares the vocabulary shared by the DDEML calls and the runtime behind them. The handle types
// are pointers to structs that are only declared, so the compiler keeps them apart while their
// values are really table keys, not addresses. The constants are bit patterns and codes that
// applications and callbacks compare directly, so their values must not change.
struct HCONV__;
using HCONV = HCONV__*;
struct HSZ__;
using HSZ = HSZ__*;
struct HDDEDATA__;
using HDDEDATA = HDDEDATA__*;
struct CONVCONTEXT;
using PCONVCONTEXT = CONVCONTEXT*;
using ULONG_PTR = std::uintptr_t;
using LPBYTE = BYTE*;
using LPDWORD = DWORD*;

#ifndef CALLBACK
#define CALLBACK
#endif

using PFNCALLBACK = HDDEDATA (*)(UINT type, UINT format, HCONV conv, HSZ hsz1, HSZ hsz2, HDDEDATA data,
                                 ULONG_PTR data1, ULONG_PTR data2);

constexpr UINT CF_TEXT = 1;

// Code pages of string handles.
constexpr int CP_WINANSI = 1004;
constexpr int CP_WINUNICODE = 1200;

// Transaction classes, flags and types.
constexpr UINT XCLASS_BOOL = 0x1000;
// The class bits tell what a callback's return value means: here a data handle, for XCLASS_FLAGS
// acknowledgement flags, and for XCLASS_NOTIFICATION nothing.
constexpr UINT XCLASS_DATA = 0x2000;
constexpr UINT XCLASS_FLAGS = 0x4000;
constexpr UINT XCLASS_NOTIFICATION = 0x8000;
constexpr UINT XTYPF_NOBLOCK = 0x0002;
constexpr UINT XTYPF_NODATA = 0x0004;
constexpr UINT XTYPF_ACKREQ = 0x0008;

// Each type joins a number in bits 4 to 7 with its class and flags. XTYP_POKE, for example, is
// 0x0090 with 0x4000, which gives 0x4090.
constexpr UINT XTYP_ERROR = 0x0000 | XCLASS_NOTIFICATION | XTYPF_NOBLOCK;
constexpr UINT XTYP_ADVDATA = 0x0010 | XCLASS_FLAGS;
constexpr UINT XTYP_ADVREQ = 0x0020 | XCLASS_DATA | XTYPF_NOBLOCK;
constexpr UINT XTYP_ADVSTART = 0x0030 | XCLASS_BOOL;
constexpr UINT XTYP_ADVSTOP = 0x0040 | XCLASS_NOTIFICATION;
constexpr UINT XTYP_EXECUTE = 0x0050 | XCLASS_FLAGS;
constexpr UINT XTYP_CONNECT = 0x0060 | XCLASS_BOOL | XTYPF_NOBLOCK;
constexpr UINT XTYP_CONNECT_CONFIRM = 0x0070 | XCLASS_NOTIFICATION | XTYPF_NOBLOCK;
constexpr UINT XTYP_XACT_COMPLETE = 0x0080 | XCLASS_NOTIFICATION;
constexpr UINT XTYP_POKE = 0x0090 | XCLASS_FLAGS;
constexpr UINT XTYP_REGISTER = 0x00A0 | XCLASS_NOTIFICATION | XTYPF_NOBLOCK;
constexpr UINT XTYP_REQUEST = 0x00B0 | XCLASS_DATA;
constexpr UINT XTYP_DISCONNECT = 0x00C0 | XCLASS_NOTIFICATION | XTYPF_NOBLOCK;
constexpr UINT XTYP_UNREGISTER = 0x00D0 | XCLASS_NOTIFICATION | XTYPF_NOBLOCK;
constexpr UINT XTYP_WILDCONNECT = 0x00E0 | XCLASS_DATA | XTYPF_NOBLOCK;

// Status flags of an acknowledgement, as returned by XTYP_POKE callbacks.
constexpr UINT DDE_FACK = 0x8000;
constexpr UINT DDE_FBUSY = 0x4000;
// This has no bit to test for: a transaction counts as not processed when neither DDE_FACK nor
// DDE_FBUSY is set.
constexpr UINT DDE_FNOTPROCESSED = 0x0000;

// The largest 32-bit value stands for no waiting at all. The runtime tests for it before using a
// timeout as milliseconds.
constexpr DWORD TIMEOUT_ASYNC = 0xFFFFFFFFul;

// DdeInitializeA command flags.
constexpr DWORD APPCLASS_STANDARD = 0x00000000;
// An instance marked as client only cannot register services; Register answers with
// DMLERR_DLL_USAGE.
constexpr DWORD APPCMD_CLIENTONLY = 0x00000010;

// DdeNameService commands.
constexpr UINT DNS_REGISTER = 0x0001;
constexpr UINT DNS_UNREGISTER = 0x0002;
constexpr UINT DNS_FILTERON = 0x0004;
constexpr UINT DNS_FILTEROFF = 0x0008;

// DdeCreateDataHandle flags.
constexpr UINT HDATA_APPOWNED = 0x0001;

// Error codes of DdeGetLastError and DdeInitializeA.
constexpr UINT DMLERR_NO_ERROR = 0;
// The codes run without gaps from here to 0x4011. Some share values with the status flags, as
// 0x4000 is also DDE_FBUSY, so an error code must never be tested as a status.
constexpr UINT DMLERR_ADVACKTIMEOUT = 0x4000;
constexpr UINT DMLERR_BUSY = 0x4001;
constexpr UINT DMLERR_DATAACKTIMEOUT = 0x4002;
constexpr UINT DMLERR_DLL_NOT_INITIALIZED = 0x4003;
constexpr UINT DMLERR_DLL_USAGE = 0x4004;
constexpr UINT DMLERR_EXECACKTIMEOUT = 0x4005;
constexpr UINT DMLERR_INVALIDPARAMETER = 0x4006;
constexpr UINT DMLERR_LOW_MEMORY = 0x4007;
constexpr UINT DMLERR_MEMORY_ERROR = 0x4008;
constexpr UINT DMLERR_NOTPROCESSED = 0x4009;
constexpr UINT DMLERR_NO_CONV_ESTABLISHED = 0x400A;
constexpr UINT DMLERR_POKEACKTIMEOUT = 0x400B;
constexpr UINT DMLERR_POSTMSG_FAILED = 0x400C;
constexpr UINT DMLERR_REENTRANCY = 0x400D;
constexpr UINT DMLERR_SERVER_DIED = 0x400E;
constexpr UINT DMLERR_SYS_ERROR = 0x400F;
constexpr UINT DMLERR_UNADVACKTIMEOUT = 0x4010;
constexpr UINT DMLERR_UNFOUND_QUEUE_ID = 0x4011;

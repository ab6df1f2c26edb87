// Object services: S14F9 to S14F12, which create and delete control jobs and substrates.
//
// ATTRLIST:  L,n {L,2 {A:16384 ATTRID, ATTRDATA}}
// ATTRDATA by attribute code (control_job.h), k being the count of the value record:
//   texts                         A:16384
//   1, 2                          L,k {A:16384}
//   4 MtrlOutByStatus             L,k {L,2 {U1? status, L,2 {A:16384 CARRIERID, L,s {U1? slot}}}}
//   5 MtrlOutSpec                 L,k {L,2 {L,2 {A:16384 CARRIERID, L,s {U1? slot}},
//                                           L,2 {A:16384 CARRIERID, L,d {U1? slot}}}}
//   6 PauseEvent                  L,k {U4? CEID}
//   7 ProcessingCtrlSpec          L,k {L,3 {A:16384 PRJOBID, L,c {L,2 {A:16384 name, any value}},
//                                           L,o {L,2 {U1? number, any value}}}}
//   9 PRJobStatusList             L,k {L,2 {A:16384 PRJOBID, U1? state}}
//   10 StartMethod                Boolean?
//   other numbers                 U1?
//   22 SubstHistry                L,k {L,3 {A:16384, A:16384, A:16384}}
// A rule's value has at most 16,384 bytes. The encoders choose the form by the code, whatever the
// ATTRID says, and refuse a code without one; the decoders find the code by the ATTRID, in any
// case, in the control-job attribute table and then in the substrate one, and refuse a name that
// neither holds. A decoded ObjID has code 0. Empty texts decode as NULL, and an empty value keeps
// its format with count 0 and no data. A free slot of slots or CEIDs travels as 255 or 4294967295,
// and comes back as that number.
//
// OBJACK and the errors: L,2 {U1 OBJACK, L,m {L,2 {U1? ERRCODE, A:16384 ERRTEXT}}}
// Only the low byte of ERRCODE travels, and an empty ERRTEXT decodes as an empty text. The message
// decoders rewind, and every encoder goes on writing after an item that fails, although it then
// fails.

#ifndef KIVTAVIMO_GEM300_STREAM14_H
#define KIVTAVIMO_GEM300_STREAM14_H

#include "control_job.h"
#include "errors.h"

// ---- The acknowledge of S14F10 and S14F12, as decoded ----

typedef struct TOBJ_S14_ERR_INFO {
  char* objspec;  // NULL after S14F12, which has none.
  int32_t count;
  TOBJ_ATTR_INFO** attributes;
  uint32_t objack;
  int32_t errcount;
  TERR_INFO** errors;
} TOBJ_S14_ERR_INFO;

// Releases the text, every attribute and every error.
KIV_API void KivFreeTOBJ_S14_ERR_INFO(TOBJ_S14_ERR_INFO* reply);

// ---- Messages ----

// S14F9 create object request: L,3 {A:16384 OBJSPEC, A:16384 OBJTYPE, ATTRLIST}
// The decoder takes an OBJTYPE of ControlJob or Substrate, in any case, and refuses any other; it
// stores the text as received and sets `objtype_index`. The encoder sends the text that it holds
// and ignores the index. An empty OBJSPEC decodes as NULL. The decoder sets `decoded` to 1, and an
// ObjID attribute also sets `objid`.
KIV_API int32_t KIV_EncodeS14F9(uint8_t* buf, int32_t buflen, const TCJ_INFO* object,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS14F9(const uint8_t* buf, int32_t msglen, TCJ_INFO* object);
KIV_API int32_t KivEncodeS14F9(TKIV_MSG* msg, const TCJ_INFO* object);
KIV_API int32_t KivDecodeS14F9(TKIV_MSG* msg, TCJ_INFO* object);
// Hands out a new object in *object, also after a failure: it is then cleared, and still the
// caller's to free with KivFreeTCJ_INFO_ALL.
KIV_API int32_t KivDecodeS14F9Ext(TKIV_MSG* msg, TCJ_INFO** object);

// S14F10 create object acknowledge: L,3 {A:16384 OBJSPEC, ATTRLIST, OBJACK and the errors}
// The encoder takes OBJSPEC and the attributes from `object`, OBJACK and the errors from `status`.
// An empty OBJSPEC decodes as an empty text.
KIV_API int32_t KIV_EncodeS14F10(uint8_t* buf, int32_t buflen, const TCJ_INFO* object,
                                 const TOBJ_ERR_INFO* status, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS14F10(const uint8_t* buf, int32_t msglen, TOBJ_S14_ERR_INFO* reply);
KIV_API int32_t KivEncodeS14F10(TKIV_MSG* msg, const TCJ_INFO* object, const TOBJ_ERR_INFO* status);
KIV_API int32_t KivDecodeS14F10(TKIV_MSG* msg, TOBJ_S14_ERR_INFO* reply);

// S14F11 delete object request: L,2 {A:16384 OBJSPEC, ATTRLIST}
// An empty OBJSPEC fails the decode. `decoded` stays 0, and an ObjID attribute sets `objid`.
KIV_API int32_t KIV_EncodeS14F11(uint8_t* buf, int32_t buflen, const TCJ_INFO* object,
                                 uint32_t* outlen);
KIV_API int32_t KIV_DecodeS14F11(const uint8_t* buf, int32_t msglen, TCJ_INFO* object);
KIV_API int32_t KivEncodeS14F11(TKIV_MSG* msg, const TCJ_INFO* object);
KIV_API int32_t KivDecodeS14F11(TKIV_MSG* msg, TCJ_INFO* object);
// Hands out a new object in *object, or NULL after a failure.
KIV_API int32_t KivDecodeS14F11Ext(TKIV_MSG* msg, TCJ_INFO** object);

// S14F12 delete object acknowledge: L,2 {ATTRLIST, OBJACK and the errors}
KIV_API int32_t KIV_EncodeS14F12(uint8_t* buf, int32_t buflen, const TCJ_INFO* object,
                                 const TOBJ_ERR_INFO* status, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS14F12(const uint8_t* buf, int32_t msglen, TOBJ_S14_ERR_INFO* reply);
KIV_API int32_t KivEncodeS14F12(TKIV_MSG* msg, const TCJ_INFO* object, const TOBJ_ERR_INFO* status);
KIV_API int32_t KivDecodeS14F12(TKIV_MSG* msg, TOBJ_S14_ERR_INFO* reply);

// ---- Parts of these bodies, at the record's position ----
// A part decoder leaves what it read in the record after a failure, for the caller to free.

// ATTRLIST of an object, and one attribute: L,2 {A ATTRID, ATTRDATA}. The second writes nothing
// more once its ATTRID does not fit.
KIV_API int32_t KivEncodeObjAttr(TKIV_MSG* msg, const TCJ_INFO* object);
KIV_API int32_t KivEncodeTOBJ_ATTR(TKIV_MSG* msg, const TOBJ_ATTR_INFO* attribute);
// ATTRLIST into an object, whose `objid` each ObjID attribute replaces as it is read (the one that
// it had is released); or into a reply.
KIV_API int32_t KivDecodeObject(TKIV_MSG* msg, TCJ_INFO* object);
KIV_API int32_t KivDecodeS14F1XAttr(TKIV_MSG* msg, TOBJ_S14_ERR_INFO* reply);
// One attribute into a zeroed record.
KIV_API int32_t KivDecodeTOBJ_ATTR_INFO(TKIV_MSG* msg, TOBJ_ATTR_INFO* attribute);
// The `count` entries of a MtrlOutByStatus, MtrlOutSpec or ProcessingCtrlSpec whose L,count header
// has been read, into a new TVOID_LIST that becomes the attribute's value; after a failure it holds
// what was read, or is NULL. They neither look at nor set the attribute's code, which must be 4, 5
// or 7 before the attribute is sent or freed. `scratch` is not used.
KIV_API int32_t KivDecodeMOStat(TKIV_MSG* msg, TOBJ_ATTR_INFO* attribute, int32_t count,
                                char* scratch);
KIV_API int32_t KivDecodeMOSpec(TKIV_MSG* msg, TOBJ_ATTR_INFO* attribute, int32_t count,
                                char* scratch);
KIV_API int32_t KivDecodePrCtrlSpec(TKIV_MSG* msg, TOBJ_ATTR_INFO* attribute, int32_t count,
                                    char* scratch);

#endif

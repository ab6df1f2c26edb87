// Objects of the object services (stream14.h): control jobs (SEMI E94) and substrates (SEMI E90),
// each an object specifier, a type and a list of attributes.
//
// An attribute's code says which name it has and what its value word holds:
//   code  name                value
//   0     ObjID               text
//   1     CarrierInputSpec    TCJ_TEXT_INFO*
//   2     CurrentPRJob        TCJ_TEXT_INFO*
//   3     DataCollectionPlan  text
//   4     MtrlOutByStatus     TVOID_LIST* of TMTRL_OUT_STAT
//   5     MtrlOutSpec         TVOID_LIST* of TMTRL_OUT_SPEC
//   6     PauseEvent          TPAUSE_EVENT*
//   7     ProcessingCtrlSpec  TVOID_LIST* of TCTRL_SPEC
//   8     ProcessOrderMgmt    number
//   9     PRJobStatusList     TPRJ_STATE_LIST*
//   10    StartMethod         number, 0 or 1
//   11    State               number
//   16    ObjID               text
//   17    AcquiredID          text
//   18    BatchLocID          text
//   19    LocID               text
//   20    MaterialStatus      number
//   21    SubstDestination    text
//   22    SubstHistry         TSUBST_LOC_HIST*
//   23    SubstIDStatus       number
//   24    SubstLocID          text
//   25    SubstProcState      number
//   26    SubstSource         text
//   27    SubstState          number
//   28    SubstType           number
//   29    SubstUsage          number
// Codes 0 to 11 are the numbers of the control-job attribute table and codes 16 to 29 those of the
// substrate attribute table, which numbers its names from 16 (name_tables.h). Other codes have no
// name and no value.
// A number is held in the word itself and travels as one byte. A text or a value record is owned
// by the attribute.

#ifndef KIVTAVIMO_GEM300_CONTROL_JOB_H
#define KIVTAVIMO_GEM300_CONTROL_JOB_H

#include "attribute_values.h"
#include "substrate.h"

typedef struct TOBJ_ATTR_INFO {
  char* attrid;  // The name as it travels.
  int32_t code;
  uintptr_t value;
} TOBJ_ATTR_INFO;

// Releases the name and the value, and leaves the attribute record itself to its holder.
KIV_API void KivFreeTOBJ_ATTR_INFO(TOBJ_ATTR_INFO* attribute);

typedef struct TCJ_INFO {
  int32_t decoded;  // 1 once KivDecodeS14F9 has read the record; nothing reads it.
  char* objspec;
  int32_t objtype_index;  // Set by KivDecodeS14F9: 0 for ControlJob, 1 for Substrate.
  char* objtype;
  char* objid;  // Not sent: the identifier travels as an ObjID attribute.
  int32_t count;
  TOBJ_ATTR_INFO** attributes;
} TCJ_INFO;

// Makes `count` free attribute slots.
KIV_API void KivInitTCJ_INFO(TCJ_INFO* object, const char* objid, const char* objspec,
                             const char* objtype, int32_t count);
// Puts the attribute of `code` into the first free slot, with its name from the tables and a copy
// of `value`: a text, a pointer to a value record (NULL for an empty one), or a number. -1 for a
// code without a name. A SubstHistry (22) is not copied: the record takes over the tracked block,
// as KivCopyTSUBST_LOC_HISTX makes one, and the caller no longer frees it, unless Put fails.
KIV_API int32_t KivPutTCJ_ATTR_INFO(TCJ_INFO* object, uint32_t code, uintptr_t value);
KIV_API void KivFreeTCJ_INFO(TCJ_INFO* object);
KIV_API void KivFreeTCJ_INFO_ALL(TCJ_INFO* object);
// A free attribute slot stays free in the copy.
KIV_API int32_t KivCopyTCJ_INFO(TCJ_INFO* dst, const TCJ_INFO* src);

// Clears the substrate record and fills it from the substrate attributes (codes 16 to 29) of the
// object; when several have one code, the last one counts. Of a received substrate (type index 1),
// an ObjID of code 0 is taken too. A history without entries leaves `substhistry` NULL, and the
// spare fields stay 0. Returns 0, or -1 for a NULL record.
KIV_API int32_t KivObjToSubstInfo(const TCJ_INFO* object, TSUBST_INFO* substrate);

#endif

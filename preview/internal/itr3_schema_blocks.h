#pragma once
// Blocks of the ITR-3 record laid out in their own files (the loss set-off
// grids, the depreciation blocks, ...); itr3_schema.cpp places them in the
// form node.
#include "record_type.h"

namespace preview::itr3 {

extern const RecordType kScheduleCYLA;
extern const RecordType kScheduleBFLA;
extern const RecordType kScheduleCFL;
extern const RecordType kScheduleDPM;
extern const RecordType kScheduleDOA;
extern const RecordType kScheduleDEP;
extern const RecordType kScheduleDCG;
extern const RecordType kITR3ScheduleUD;
extern const RecordType kScheduleICDS;
extern const RecordType kScheduleESR;
extern const RecordType kITR3ScheduleBP;
extern const RecordType kScheduleOS;
extern const RecordType kScheduleESOP;
extern const RecordType kScheduleTPSA;
extern const RecordType kScheduleFSI;
extern const RecordType kSchedulePTI;
extern const RecordType kScheduleVIA;
extern const RecordType kSchedule80_IA;
extern const RecordType kSchedule80_IB;
extern const RecordType kSchedule80_IC;
extern const RecordType kSchedule80RA;
extern const RecordType kScheduleCGFor23;
extern const RecordType kPARTA_PL;
// A row of a nature and an amount: other income of the profit and loss
// account, other direct expenses of the trading account.
extern const RecordType kNatureAndAmount;
// Excise, service tax, VAT, GST and other duties with their total (Part A-P&L
// item 44, Part A-OI item 12).
extern const RecordType kDutiesAndTaxes;

}  // namespace preview::itr3

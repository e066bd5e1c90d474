import { aadhaarSpecs } from 'orvane-shared/lib/schedules/general/aadhaar-testing';
import { wholePassITR2 } from './engine-testing';

aadhaarSpecs({
  name: 'ITR-2',
  id: 'PartA_GEN1.PersonalInfo.AadhaarCardNo',
  computed: (inputs) => wholePassITR2(inputs),
  others: [
    ['ScheduleHP.PropertyDetails.0.CoOwners.0.Aadhaar_CoOwner', (v) => ({ 'ScheduleHP.PropertyDetails': [{ PropCoOwnedFlg: 'YES', AsseseeShareProperty: 50, CoOwners: [{ NameCoOwner: 'RAVI KUMAR', PercentShareProperty: 50, Aadhaar_CoOwner: v }] }] })],
    ['ScheduleTDS2.TDSOthThanSalaryDtls.0.AadhaarOfOtherPerson', (v) => ({ 'ScheduleTDS2.TDSOthThanSalaryDtls': [{ TDSCreditName: 'O', PANofOtherPerson: 'AAAPL1234C', AadhaarOfOtherPerson: v }] })],
  ],
});

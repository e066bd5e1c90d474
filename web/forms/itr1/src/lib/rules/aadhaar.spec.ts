import { aadhaarSpecs } from 'orvane-shared/lib/schedules/general/aadhaar-testing';
import { wholePassITR1 } from './engine-testing';

aadhaarSpecs({
  name: 'ITR-1',
  id: 'Personal_Information.Profile.AadhaarCardNo',
  computed: (inputs) => wholePassITR1(inputs, '2026-07-15'),
  others: [['Total_Deductions.ScheduleVIA.Sec80DD.Schedule80DD.DependentAadhaar', (v) => ({ 'Total_Deductions.ScheduleVIA.Sec80DD.Schedule80DD.DependentType': '1', 'Total_Deductions.ScheduleVIA.Sec80DD.Schedule80DD.DependentAadhaar': v })]],
});

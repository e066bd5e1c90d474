import { aadhaarSpecs } from 'orvane-shared/lib/schedules/general/aadhaar-testing';
import { wholePass } from 'orvane-shared/lib/form-kit/engine-testing';
import { ITR4_FORM } from '../itr4-form';

aadhaarSpecs({
  name: 'ITR-4',
  id: 'Personal_Information.Profile.AadhaarCardNo',
  computed: (inputs) => wholePass(ITR4_FORM, inputs, { systemDate: '2026-07-15' }),
  others: [['Total_Deductions.ScheduleVIA.Sec80DD.Schedule80DD.DependentAadhaar', (v) => ({ 'Total_Deductions.ScheduleVIA.Sec80DD.Schedule80DD.DependentType': '1', 'Total_Deductions.ScheduleVIA.Sec80DD.Schedule80DD.DependentAadhaar': v })]],
});

import { aadhaarSpecs } from 'orvane-shared/lib/schedules/general/aadhaar-testing';
import { wholePassITR2 } from './engine-testing';

aadhaarSpecs({ name: 'ITR-2', id: 'PartA_GEN1.PersonalInfo.AadhaarCardNo', computed: (inputs) => wholePassITR2(inputs) });

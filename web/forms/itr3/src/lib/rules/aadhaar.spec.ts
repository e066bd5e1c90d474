import { aadhaarSpecs } from 'orvane-shared/lib/schedules/general/aadhaar-testing';
import { wholePassITR3 } from './engine-testing';

aadhaarSpecs({ name: 'ITR-3', id: 'PartA_GEN1.PersonalInfo.AadhaarCardNo', computed: (inputs) => wholePassITR3(inputs, '2026-07-15') });

import { SCRIP_LOOKUPS, scripRowsPassSpecs } from 'orvane-shared/lib/form-kit/capital-gains/scrip-rows-testing';
import { registerITR2 } from '../engine-testing';

scripRowsPassSpecs(() => registerITR2('2026-07-15', SCRIP_LOOKUPS), 'LTCGBeforelowerB1B2');

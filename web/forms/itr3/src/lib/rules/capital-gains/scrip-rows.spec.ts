import { SCRIP_LOOKUPS, scripRowsPassSpecs } from 'orvane-shared/lib/form-kit/capital-gains/scrip-rows-testing';
import { registerITR3 } from '../engine-testing';

scripRowsPassSpecs(() => registerITR3('2026-07-15', SCRIP_LOOKUPS), 'LTCGBeforelower6and11');

// What the house-property serial and owner rules read.
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { B3 } from './house-property.ids';

declareReads('ITR4', {
  formula: {
    [B3.coOwners + '.CoOwnersSNo']: [B3.rows, B3.coOwners],
    [B3.tenants + '.TenantSNo']: [B3.rows, B3.tenants],
  },
  checks: {},
});

// Field ids of Schedule OS (shared with ITR-3).
export * from 'orvane-shared/lib/schedules/heads/schedule-os/ids';
